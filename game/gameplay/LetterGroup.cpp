#include "game/gameplay/LetterGroup.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/ui/Extensions.h"

namespace game {

namespace {

constexpr int ALPHABET = 26;

bool IsCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }

std::u16string Capitals(char16_t without) {
    std::u16string pool;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (c != without) pool.push_back(c);
    return pool;
}

}  // namespace

std::vector<LetterTile*> LetterGroup::LetterTiles() const {
    std::vector<LetterTile*> out;
    for (const auto& ref : tiles)
        if (auto* letterTile = dynamic_cast<LetterTile*>(ref.Get())) out.push_back(letterTile);
    return out;
}

void LetterGroup::SetTargetLetter(char16_t letter) {
    _targetLetter = letter;
    const std::vector<LetterTile*> letterTiles = LetterTiles();
    const int n = static_cast<int>(letterTiles.size());
    // More tiles than capitals cannot all differ: the extra tiles keep the letter they had.
    const int drawn = std::min(n, ALPHABET);
    std::vector<char16_t> letters;
    if (!IsCapital(letter)) {
        letters = Extensions::GetRandom(Capitals(u'\0'), drawn).ToVector();
    } else {
        letters = Extensions::GetRandom(Capitals(letter), drawn - 1).ToVector();
        letters.push_back(letter);
        letters = Extensions::Randomize(letters).ToVector();
    }
    engine::Log::Info("Letters Tile Count:" + std::to_string(n) + " Letters Count:" + std::to_string(letters.size()));
    for (size_t i = 0; i < letters.size() && i < letterTiles.size(); ++i) letterTiles[i]->SetLetter(letters[i]);
}

}  // namespace game
