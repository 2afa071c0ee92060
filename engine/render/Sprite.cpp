#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

SpritePtr Sprite::Shape(ShapeKind kind, Vector2 size, float param) {
    if (kind == ShapeKind::Glyph) throw InvalidOperationError("Sprite::Shape: glyphs are made with Sprite::Glyph");
    if (!Finite(size) || size.x < 0 || size.y < 0 || !std::isfinite(param) || param < 0)
        throw OutOfRangeError("Sprite::Shape: size and radius must be finite and not negative");
    auto s = std::shared_ptr<Sprite>(new Sprite(), std::default_delete<Sprite>(), RecyclingAllocator<Sprite>());
    s->_kind = kind;
    s->_size = size;
    s->_param = param;
    return s;
}

SpritePtr Sprite::Glyph(int font, uint32_t codepoint, float size, const GlyphAtlas* atlas) {
    if (!std::isfinite(size) || size <= 0) throw OutOfRangeError("Sprite::Glyph: size must be positive");
    auto s = std::shared_ptr<Sprite>(new Sprite(), std::default_delete<Sprite>(), RecyclingAllocator<Sprite>());
    s->_kind = ShapeKind::Glyph;
    s->_font = font;
    s->_codepoint = codepoint;
    s->_glyphSize = size;
    s->_size = {size, size};
    if (!atlas)
        if (const Engine* e = Engine::CurrentOrNull()) atlas = e->Atlas();
    if (const engine::Font* f = atlas ? atlas->GetFont(font) : nullptr) {
        // Measured at a large em so rounding to whole pixels does not show in the ratio.
        constexpr float MEASURE_PX = 256.0f;
        const GlyphBox box = f->GlyphBitmapBox(f->GlyphIndex(codepoint), MEASURE_PX);
        s->_size = {static_cast<float>(box.Width()) / MEASURE_PX * size,
                    static_cast<float>(box.Height()) / MEASURE_PX * size};
    }
    return s;
}

}  // namespace engine
