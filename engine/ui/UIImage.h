// An interface image: a sprite (engine/render/Sprite.h) fitted to its rectangle, or without one a
// filled shape (rounded rectangle, circle, diamond, ring) filling it, in one colour. A shape
// sprite stretches to the rectangle; a glyph sprite (an icon) keeps its aspect and is centred.
// Named UIImage because engine::Image is the rasterizer's picture. No sliced sprites, no fill
// amounts.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ScreenQuad;

class UIImage final : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    // Used when there is no sprite. `param`: corner radius of a rounded rectangle or thickness
    // of a ring, in reference units.
    ShapeKind Shape() const { return _shape; }
    void SetShape(ShapeKind shape, float param = 0.0f) {
        _shape = shape == ShapeKind::Glyph ? ShapeKind::RoundedRect : shape;
        _param = param;
    }
    float ShapeParam() const { return _param; }
    void SetCornerRadius(float r) { _param = r; }

    void Emit(UiDrawContext& ctx) const override;

private:
    bool EmitGlyph(UiDrawContext& ctx, const ScreenQuad& q, DrawCommand& cmd) const;

    SpritePtr _sprite;
    ShapeKind _shape = ShapeKind::RoundedRect;
    float _param = 0.0f;
};

}  // namespace engine
