// A sprite: a shared, immutable picture description, either a filled shape (rounded rectangle,
// circle, diamond, ring) or one glyph of a font in the glyph atlas, with a size in world units.
// Identity is the shared pointer. Holds no pixels: renderers turn it into draw commands.
#pragma once

#include <cstddef>

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include "engine/core/Recycler.h"

namespace engine {

class GlyphAtlas;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    // Sprites are made for every new tile; their memory is recycled.
    static void* operator new(std::size_t size) { return Recycler::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Recycler::Free(p, size); }
    // `param` is the corner radius (RoundedRect) or ring thickness (Ring) in world units;
    // ignored for Circle and Diamond. ShapeKind::Glyph is refused (use Glyph).
    static SpritePtr Shape(ShapeKind kind, Vector2 size, float param = 0.0f);
    // One glyph whose em is `size` world units tall. Its bounds are the glyph's ink box, read
    // from `atlas` (default: the current engine's atlas); a `size` square when no font is known.
    static SpritePtr Glyph(int font, uint32_t codepoint, float size, const GlyphAtlas* atlas = nullptr);

    bool IsGlyph() const { return _kind == ShapeKind::Glyph; }
    ShapeKind Kind() const { return _kind; }
    // The local box in world units, centred on the sprite's pivot (its centre).
    Vector2 Size() const { return _size; }
    Vector2 Extents() const { return _size * 0.5f; }
    Rect Bounds() const { return {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y}; }
    float CornerRadius() const { return _kind == ShapeKind::RoundedRect ? _param : 0.0f; }
    float RingThickness() const { return _kind == ShapeKind::Ring ? _param : 0.0f; }
    // Glyph sprites only.
    int Font() const { return _font; }
    uint32_t Codepoint() const { return _codepoint; }
    float GlyphSize() const { return _glyphSize; }

private:
    Sprite() = default;
    ShapeKind _kind = ShapeKind::RoundedRect;
    Vector2 _size;
    float _param = 0;
    int _font = -1;
    uint32_t _codepoint = 0;
    float _glyphSize = 0;
};

}  // namespace engine
