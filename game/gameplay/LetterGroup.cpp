#include "game/gameplay/LetterGroup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/common/Extensions.h"

namespace game {

namespace {

constexpr int ALPHABET = 26;

bool IsCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }

}  // namespace

std::vector<LetterTile*> LetterGroup::LetterTiles() const {
    std::vector<LetterTile*> out;
    for (const auto& ref : tiles)
        if (auto* letterTile = dynamic_cast<LetterTile*>(ref.Get())) out.push_back(letterTile);
    return out;
}

namespace {

// Distinct letters drawn from a pool as Extensions::GetRandom(pool, count) draws them, in fixed
// storage: a new group every few frames must not ask the heap for its letters.
struct LetterDraw {
    std::array<char16_t, ALPHABET> pool{};
    int poolSize = 0;
    std::array<char16_t, ALPHABET> drawn{};
    int count = 0;

    void Draw(int picks) {
        auto last = pool.begin() + poolSize;
        for (int i = 0; i < picks && last != pool.begin(); ++i) drawn[static_cast<size_t>(count++)] = TakeRandom(pool.begin(), last);
        poolSize = static_cast<int>(last - pool.begin());
    }
};

}  // namespace

void LetterGroup::SetTargetLetter(char16_t letter) {
    _targetLetter = letter;
    // The letter tiles in order; a local list covers every authored group.
    std::array<LetterTile*, 32> local{};
    size_t n = 0;
    bool overflow = false;
    for (const auto& ref : tiles) {
        if (auto* letterTile = dynamic_cast<LetterTile*>(ref.Get())) {
            if (n < local.size()) local[n] = letterTile;
            else overflow = true;
            ++n;
        }
    }
    const std::vector<LetterTile*> many = overflow ? LetterTiles() : std::vector<LetterTile*>{};
    LetterTile* const* letterTiles = overflow ? many.data() : local.data();
    // More tiles than capitals cannot all differ: the extra tiles keep the letter they had.
    const int drawn = std::min(static_cast<int>(n), ALPHABET);
    LetterDraw draw;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (!IsCapital(letter) || c != letter) draw.pool[static_cast<size_t>(draw.poolSize++)] = c;
    if (!IsCapital(letter)) {
        draw.Draw(drawn);
    } else {
        draw.Draw(std::max(drawn - 1, 0));
        draw.drawn[static_cast<size_t>(draw.count++)] = letter;
        // Then the whole set in random order, as Extensions::Randomize draws it.
        draw.pool = draw.drawn;
        draw.poolSize = draw.count;
        draw.count = 0;
        draw.Draw(draw.poolSize);
    }
    engine::Log::Info("Letters Tile Count:", n, " Letters Count:", draw.count);
    for (size_t i = 0; i < static_cast<size_t>(draw.count) && i < n; ++i)
        letterTiles[i]->SetLetter(draw.drawn[i]);
}

}  // namespace game
