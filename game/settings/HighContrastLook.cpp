#include "game/settings/HighContrastLook.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Tile.h"

namespace game::HighContrastLook {
namespace {

// Material Design Icons.
constexpr const char* ICON_TICK = "\uF5E0";   // check-circle
constexpr const char* ICON_CROSS = "\uF159";  // close-circle
constexpr uint32_t ICON_CROSS_CODE = 0xF156;  // close
constexpr int ORDER_MARK = 30;                // over the tile's letters and its burst
constexpr float CROSS_SIZE = 0.56f;           // world units, on a tile of 1
constexpr float MARGIN = 0.001f;              // as the play warm-up's own

// Light faces: the field's dark navy letters read at 9:1 or more on every one.
constexpr engine::Color PALETTE[] = {
    {1.000f, 0.761f, 0.800f, 1}, {1.000f, 0.827f, 0.659f, 1}, {0.992f, 0.902f, 0.541f, 1},
    {0.725f, 0.965f, 0.792f, 1}, {0.698f, 0.922f, 0.949f, 1}, {0.780f, 0.859f, 1.000f, 1},
    {0.863f, 0.827f, 1.000f, 1}, {0.984f, 0.812f, 0.910f, 1},
};

}  // namespace

const std::vector<engine::Color>& TilePalette(size_t count) {
    static std::vector<engine::Color> palette;
    if (palette.size() != count) {
        palette.clear();
        for (size_t i = 0; i < count; ++i) palette.push_back(PALETTE[i % std::size(PALETTE)]);
    }
    return palette;
}

void MarkWrongTile(Tile& tile) {
    engine::GameObject& root = tile.GetGameObject();
    if (root.Find(TILE_MARK)) return;
    engine::GameObject* mark = engine::Engine::Current().CreateGameObject(TILE_MARK, &root);
    auto* disc = mark->AddComponent<engine::SpriteRenderer>();
    disc->SetSprite(engine::Sprite::Shape(engine::ShapeKind::Circle, {0.62f, 0.62f}));
    disc->SetColor(MARK_DISC);
    disc->SetSortingOrder(ORDER_MARK);
    engine::GameObject* cross = engine::Engine::Current().CreateGameObject("Cross", mark);
    auto* ink = cross->AddComponent<engine::SpriteRenderer>();
    ink->SetSprite(engine::Sprite::Glyph(engine::FONT_ICONS, ICON_CROSS_CODE, CROSS_SIZE));
    ink->SetColor(MARK_INK);
    ink->SetSortingOrder(ORDER_MARK + 1);
}

float WordMarkSize(float pillHeight) { return pillHeight * 0.62f; }

int WarmMarks(engine::GlyphAtlas& atlas, float tilePixelsPerUnit, float wordMarkPixels, float flashScale) {
    int made = 0;
    const engine::SpritePtr cross = engine::Sprite::Glyph(engine::FONT_ICONS, ICON_CROSS_CODE, CROSS_SIZE);
    if (tilePixelsPerUnit > 0.0f && cross->Size().y > 0.0f) {
        // As a sprite renderer sizes a glyph: its em times the drawn height over the sprite's.
        const float pixels = cross->GlyphSize() * (2.0f * cross->Extents().y * tilePixelsPerUnit) / cross->Size().y;
        made += atlas.Warm(engine::FONT_ICONS, "\uF156", pixels * (1.0f - MARGIN), pixels * (1.0f + MARGIN));
    }
    if (wordMarkPixels > 0.0f) {
        const std::string marks = std::string(ICON_TICK) + ICON_CROSS;
        made += atlas.Warm(engine::FONT_ICONS, marks, wordMarkPixels * (1.0f - MARGIN),
                           wordMarkPixels * flashScale * (1.0f + MARGIN));
    }
    return made;
}

void MarkWord(engine::RectTransform& wordGroup, bool complete, bool shown) {
    engine::GameObject& group = wordGroup.GetGameObject();
    engine::GameObject* mark = group.Find(WORD_MARK);
    if (!mark) {
        if (!shown) return;
        // Made when first needed, at the pill's right end, so the pill's own layout stays as it is.
        mark = engine::Engine::Current().CreateGameObject(WORD_MARK, &group);
        engine::RectTransform& rt = engine::RectTransform::Of(*mark);
        const float height = wordGroup.SizeDelta().y;
        rt.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        rt.SetSizeDelta({height * 0.8f, height * 0.8f});
        rt.SetAnchoredPosition({-height * 0.5f, 0.0f});
        auto* text = mark->AddComponent<engine::Text>();
        text->SetFont(engine::FONT_ICONS);
        text->SetFontSize(WordMarkSize(height));
        text->SetColor(MARK_INK);
        text->SetRaycastTarget(false);
    }
    mark->SetActive(shown);
    if (shown) mark->GetComponent<engine::Text>()->SetText(complete ? ICON_TICK : ICON_CROSS);
}

}  // namespace game::HighContrastLook
