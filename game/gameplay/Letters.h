// The glyphs of the capital letters A to Z, loaded by the name "Letters" from the content: the
// font, the glyph size and the letters in order. A character without a glyph gives no sprite.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/render/Sprite.h"

namespace game {

class ContentReader;

class Letters {
public:
    Letters() = default;
    explicit Letters(std::vector<engine::SpritePtr> capitals) : _capitalEnglishLetters(std::move(capitals)) {}

    // The asset named "Letters", looked up at each use. Broken content throws FormatError
    // naming the file and the place.
    static constexpr const char* DEFAULT_NAME = "Letters";
    static std::shared_ptr<const Letters> Default();
    static Letters Read(const engine::Json& document, ContentReader& reader);

    // Entry 0 is A; null below A and past the end of the list.
    engine::SpritePtr GetSprite(char16_t letter) const;
    const std::vector<engine::SpritePtr>& CapitalEnglishLetters() const { return _capitalEnglishLetters; }

private:
    std::vector<engine::SpritePtr> _capitalEnglishLetters;
};

}  // namespace game
