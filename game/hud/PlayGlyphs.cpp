#include "game/hud/PlayGlyphs.h"

#include <algorithm>

#include "engine/core/Engine.h"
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

namespace game {

namespace {

constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* DIGITS = "0123456789";
// Either side of a computed size, so that a size on a step's edge finds its glyph whichever
// way play's own arithmetic rounds.
constexpr float MARGIN = 0.001f;

size_t CharacterCount(const std::string& word) {
    return static_cast<size_t>(std::count_if(word.begin(), word.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void PlayGlyphs::SetLabels(engine::Text* word, engine::Text* level) {
    _word = word;
    _level = level;
}

int PlayGlyphs::WarmUp(const std::vector<std::string>& words) const {
    // Frames nobody draws need no glyph pages.
    const engine::Engine& e = GetGameObject().GetEngine();
    if (!e.Atlas() || !e.DrawEveryFrame()) return 0;
    std::string letters;
    for (const std::string& w : words) letters += w;
    return WarmLabels(letters, words) + WarmTiles();
}

int PlayGlyphs::WarmLabels(const std::string& letters, const std::vector<std::string>& words) const {
    int made = 0;
    if (const engine::Text* word = _word.Get()) {
        const engine::Transform& group = word->GetTransform().Parent() ? *word->GetTransform().Parent()
                                                                       : word->GetTransform();
        // Today's pixel size is at the group's scale now; the presentation sets it outright.
        const float now = group.LocalScale().y > 0.0f ? group.LocalScale().y : 1.0f;
        float widest = std::max(GamePlayPanel::FLASH_SCALE, GamePlayPanel::EXIT_START_SCALE);
        for (const std::string& w : words) widest = std::max(widest, GamePlayPanel::TargetCenterScale(CharacterCount(w)));
        made += word->WarmCharacters(GamePlayPanel::WORD_PLACEHOLDER, GamePlayPanel::SHRUNK_SCALE / now,
                                 GamePlayPanel::PEAK_SCALE / now);
        made += word->WarmCharacters(letters, 1.0f / now, widest / now);
        // A wrong tile's letter joins the word where it rests.
        made += word->WarmCharacters(ALPHABET, 1.0f / now, 1.0f / now);
    }
    if (const engine::Text* level = _level.Get()) made += level->WarmCharacters(std::string(level->GetText()) + DIGITS);

    // The templates' labels sit on this panel at its scale.
    engine::GlyphAtlas& atlas = *GetGameObject().GetEngine().Atlas();
    const float perUnit = engine::RectTransform::Of(GetGameObject()).Quad().pixelsPerUnitY;
    if (_announcementSize > 0.0f) {
        const float size = _announcementSize * perUnit;
        std::string words2 = GamePlayPanel::READY_WORD;
        words2 += GamePlayPanel::GO_WORD;
        made += atlas.Warm(engine::FONT_GAME, words2, size * _announcementScales.x * (1.0f - MARGIN),
                           size * _announcementScales.y * (1.0f + MARGIN));
    }
    if (_flyingLetterSize > 0.0f) {
        const float size = _flyingLetterSize * perUnit;
        made += atlas.Warm(engine::FONT_GAME, letters, size * (1.0f - MARGIN), size * (1.0f + MARGIN));
    }
    return made;
}

int PlayGlyphs::WarmTiles() const {
    const engine::Camera* camera = engine::Camera::Main();
    const std::shared_ptr<const Letters> alphabet = Letters::Default();
    const std::shared_ptr<const FieldSettings> field = FieldSettings::Default();
    engine::GlyphAtlas* atlas = GetGameObject().GetEngine().Atlas();
    if (!camera || !alphabet || !field || !atlas) return 0;
    const float perUnit = camera->PixelsPerWorldUnit();
    int made = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const engine::SpritePtr sprite = alphabet->GetSprite(static_cast<char16_t>(c));
        if (!sprite || !(sprite->Size().y > 0.0f)) continue;
        // As SpriteRenderer sizes a glyph: its em times the drawn height over the sprite's.
        const float unscaled = sprite->GlyphSize() * (2.0f * sprite->Extents().y * perUnit) / sprite->Size().y;
        const float fit = SpriteSizeConstraintner::FitScale(sprite->Extents(), field->letterBox);
        const std::string letter(1, c);
        if (fit > 0.0f)
            made += atlas->Warm(sprite->Font(), letter, unscaled * fit * (1.0f - MARGIN), unscaled * fit * (1.0f + MARGIN));
        made += atlas->Warm(sprite->Font(), letter, unscaled * (1.0f - MARGIN), unscaled * (1.0f + MARGIN));
    }
    return made;
}

}  // namespace game
