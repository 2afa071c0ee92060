#include "game/gameplay/Letters.h"

#include <string>

#include "engine/render/FontSet.h"
#include "game/content/ContentReader.h"

namespace game {

namespace {

bool FontId(const std::string& name, int& id) {
    if (name == "game") id = engine::FONT_GAME;
    else if (name == "icons") id = engine::FONT_ICONS;
    else if (name == "fallback") id = engine::FONT_FALLBACK;
    else return false;
    return true;
}

}  // namespace

std::shared_ptr<const Letters> Letters::Default() { return LoadAsset<Letters>(DEFAULT_NAME); }

Letters Letters::Read(const engine::Json& document, ContentReader& reader) {
    int font = engine::FONT_GAME;
    const std::string fontName = reader.Text(document, "font", "");
    if (!fontName.empty() && !FontId(fontName, font))
        reader.Problem("font", "unknown font \"" + fontName + "\" (game, icons or fallback)");
    const float size = reader.Number(document, "glyphSize", "");
    if (!(size > 0.0f)) reader.Problem("glyphSize", "must be a positive number of world units");
    const std::string letters = reader.Text(document, "capitalEnglishLetters", "");
    if (letters.size() != 26) reader.Problem("capitalEnglishLetters", "must hold the 26 letters A to Z in order");
    std::vector<engine::SpritePtr> sprites;
    if (reader.HasProblems()) return Letters(std::move(sprites));
    for (size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        if (c != static_cast<char>('A' + i)) {
            reader.Problem(ContentReader::Item("capitalEnglishLetters", i),
                           std::string("expected ") + static_cast<char>('A' + i) + ", found " + c);
            continue;
        }
        sprites.push_back(engine::Sprite::Glyph(font, static_cast<uint32_t>(c), size));
    }
    return Letters(std::move(sprites));
}

engine::SpritePtr Letters::GetSprite(char16_t letter) const {
    const int c = static_cast<int>(letter);
    if (c < 'A') return nullptr;
    const size_t index = static_cast<size_t>(c - 'A');
    return index < _capitalEnglishLetters.size() ? _capitalEnglishLetters[index] : nullptr;
}

}  // namespace game
