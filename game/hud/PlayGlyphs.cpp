#include "game/hud/PlayGlyphs.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/Letters.h"
#include "game/gameplay/SpriteSizeConstraintner.h"
#include "game/hud/GamePlayPanel.h"
#include "game/settings/HighContrastLook.h"
#include "game/settings/LargeLetters.h"
#include "game/settings/Settings.h"

namespace game {

namespace {

constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* DIGITS = "0123456789";
// Either side of a computed size, so that a size on a step's edge finds its glyph whichever
// way play's own arithmetic rounds.
constexpr float MARGIN = 0.001f;

// The widest the word label is shown at for a word of `letters` letters.
float WidestWordScale(size_t letters) {
    return std::max({GamePlayPanel::FLASH_SCALE, GamePlayPanel::EXIT_START_SCALE, GamePlayPanel::TargetCenterScale(letters)});
}


}  // namespace

void PlayGlyphs::SetLabels(engine::Text* word, engine::Text* level) {
    _word = word;
    _level = level;
}

int PlayGlyphs::WarmUp(const std::vector<std::string>& words) const {
    // Frames nobody draws need no glyph pages.
    engine::Engine& e = GetGameObject().GetEngine();
    if (!e.Atlas() || !e.DrawEveryFrame()) return 0;
    std::string letters;
    for (const std::string& w : words) letters += w;
    // Mostly found already when the start-up scene warmed the same.
    return WarmAnyLevel(e, AnyLevelHere()) + WarmWords(letters, words) + WarmSettingsMarks();
}

// The judgement marks a player who asked for high contrast sees.
int PlayGlyphs::WarmSettingsMarks() const {
    const engine::Text* word = _word.Get();
    const engine::Camera* camera = engine::Camera::Main();
    engine::GlyphAtlas* atlas = GetGameObject().GetEngine().Atlas();
    if (!Settings::HighContrast() || !word || !atlas) return 0;
    engine::GameObject* group = word->GetGameObject().Parent();
    const float pill = group ? engine::RectTransform::Of(*group).SizeDelta().y : 0.0f;
    const float perUnit = engine::RectTransform::Of(GetGameObject()).Quad().pixelsPerUnitY;
    return HighContrastLook::WarmMarks(*atlas, camera ? camera->PixelsPerWorldUnit() : 0.0f,
                                       HighContrastLook::WordMarkSize(pill) * perUnit, GamePlayPanel::FLASH_SCALE);
}

// Today's pixel size of the word's label is at its group's scale now; the presentation sets that
// scale outright.
namespace {
float GroupScale(const engine::Text& word) {
    const engine::Transform& group = word.GetTransform().Parent() ? *word.GetTransform().Parent() : word.GetTransform();
    return group.LocalScale().y > 0.0f ? group.LocalScale().y : 1.0f;
}
}  // namespace

PlayGlyphs::AnyLevel PlayGlyphs::AnyLevelHere() const {
    AnyLevel sizes;
    if (const engine::Text* word = _word.Get()) {
        sizes.font = word->Font();
        sizes.word = word->PixelSize() / GroupScale(*word);
    }
    if (const engine::Text* level = _level.Get()) {
        sizes.level = level->PixelSize();
        sizes.levelText = level->GetText();
    }
    // The templates' labels sit on this panel at its scale.
    const float perUnit = engine::RectTransform::Of(GetGameObject()).Quad().pixelsPerUnitY;
    sizes.announcement = _announcementSize * perUnit;
    sizes.announcementScales = _announcementScales;
    sizes.flyingLetter = _flyingLetterSize * perUnit;
    if (const engine::Camera* camera = engine::Camera::Main()) sizes.tilePixelsPerUnit = camera->PixelsPerWorldUnit();
    return sizes;
}

int PlayGlyphs::WarmWords(const std::string& letters, const std::vector<std::string>& words) const {
    int made = 0;
    if (const engine::Text* word = _word.Get()) {
        const float now = GroupScale(*word);
        float widest = std::max(GamePlayPanel::FLASH_SCALE, GamePlayPanel::EXIT_START_SCALE);
        for (const std::string& w : words) widest = std::max(widest, WidestWordScale(engine::Utf8CharacterCount(w)));
        made += word->WarmCharacters(letters, 1.0f / now, widest / now);
    }
    // Letters outside the alphabet fly too.
    const float perUnit = engine::RectTransform::Of(GetGameObject()).Quad().pixelsPerUnitY;
    if (_flyingLetterSize > 0.0f) {
        const float size = _flyingLetterSize * perUnit;
        made += GetGameObject().GetEngine().Atlas()->Warm(engine::FONT_GAME, letters, size * (1.0f - MARGIN),
                                                          size * (1.0f + MARGIN));
    }
    return made;
}

int PlayGlyphs::WarmTileAlphabet(engine::GlyphAtlas& atlas, float perUnit) {
    const std::shared_ptr<const Letters> alphabet = Letters::Default();
    const std::shared_ptr<const FieldSettings> field = FieldSettings::Default();
    if (!alphabet || !field || !(perUnit > 0.0f)) return 0;
    int made = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const engine::SpritePtr sprite = alphabet->GetSprite(static_cast<char16_t>(c));
        if (!sprite || !(sprite->Size().y > 0.0f)) continue;
        // As SpriteRenderer sizes a glyph: its em times the drawn height over the sprite's.
        const float unscaled = sprite->GlyphSize() * (2.0f * sprite->Extents().y * perUnit) / sprite->Size().y;
        const engine::Vector2 box =
            Settings::LargeLetters() ? field->letterBox * LargeLetters::TILE_LETTER_SCALE : field->letterBox;
        const float fit = SpriteSizeConstraintner::FitScale(sprite->Extents(), box);
        const std::string letter(1, c);
        if (fit > 0.0f)
            made += atlas.Warm(sprite->Font(), letter, unscaled * fit * (1.0f - MARGIN), unscaled * fit * (1.0f + MARGIN));
        made += atlas.Warm(sprite->Font(), letter, unscaled * (1.0f - MARGIN), unscaled * (1.0f + MARGIN));
    }
    return made;
}

float PlayGlyphs::TilePixelsPerUnit(const engine::Engine& engine) {
    const std::shared_ptr<const FieldSettings> field = FieldSettings::Default();
    if (!field) return 0.0f;
    // As the field's camera works it out from the orthographic size it is given.
    const float size = field->OrthographicSize(engine.ScreenWidth(), engine.ScreenHeight());
    return static_cast<float>(engine.ScreenHeight()) / (2.0f * size);
}

int PlayGlyphs::WarmAnyLevel(engine::Engine& engine, const AnyLevel& sizes) {
    int made = 0;
    for (int part = 0; part < ANY_LEVEL_PARTS; ++part) made += WarmAnyLevelPart(engine, sizes, part);
    return made;
}

int PlayGlyphs::WarmWordLettersPart(engine::Engine& engine, const AnyLevel& sizes, int part) {
    engine::GlyphAtlas* atlas = engine.Atlas();
    if (!atlas || !engine.DrawEveryFrame() || !(sizes.word > 0.0f)) return 0;
    // From the word at rest to the widest a one-letter word is shown at, the widest of all.
    const std::string_view alphabet = ALPHABET;
    const size_t each = (alphabet.size() + WORD_LETTER_PARTS - 1) / WORD_LETTER_PARTS;
    const size_t from = std::min(alphabet.size(), static_cast<size_t>(part) * each);
    return atlas->Warm(sizes.font, alphabet.substr(from, each), sizes.word * (1.0f - MARGIN),
                       sizes.word * WidestWordScale(1) * (1.0f + MARGIN));
}

int PlayGlyphs::WarmAnyLevelPart(engine::Engine& engine, const AnyLevel& sizes, int part) {
    engine::GlyphAtlas* atlas = engine.Atlas();
    if (!atlas || !engine.DrawEveryFrame()) return 0;
    // The same ranges and margins as the game scene's warm-up below asks for.
    const auto warm = [atlas](int font, std::string_view text, float low, float high) {
        return atlas->Warm(font, text, low * (1.0f - MARGIN), high * (1.0f + MARGIN));
    };
    switch (part) {
    case 0:
        if (sizes.word <= 0.0f) return 0;
        return warm(sizes.font, GamePlayPanel::WORD_PLACEHOLDER, sizes.word * GamePlayPanel::SHRUNK_SCALE,
                    sizes.word * GamePlayPanel::PEAK_SCALE);
    case 1:
        return sizes.word > 0.0f ? warm(sizes.font, ALPHABET, sizes.word, sizes.word) : 0;
    case 2:
        return sizes.level > 0.0f ? warm(sizes.font, sizes.levelText + DIGITS, sizes.level, sizes.level) : 0;
    case 3: {
        if (sizes.announcement <= 0.0f) return 0;
        std::string words = GamePlayPanel::READY_WORD;
        words += GamePlayPanel::GO_WORD;
        return warm(engine::FONT_GAME, words, sizes.announcement * sizes.announcementScales.x,
                    sizes.announcement * sizes.announcementScales.y);
    }
    case 4:
        return sizes.flyingLetter > 0.0f ? warm(engine::FONT_GAME, ALPHABET, sizes.flyingLetter, sizes.flyingLetter) : 0;
    case 5:
        return WarmTileAlphabet(*atlas, sizes.tilePixelsPerUnit);
    default:
        return 0;
    }
}

}  // namespace game
