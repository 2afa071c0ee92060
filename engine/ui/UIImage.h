// An interface image: a filled shape (rounded rectangle, circle, diamond, ring) in its
// rectangle, in one colour. Named UIImage because engine::Image is the rasterizer's picture.
// Does not draw bitmaps or sliced sprites; fill amounts are not supported.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIImage final : public Graphic {
public:
    ShapeKind Shape() const { return _shape; }
    // `param`: corner radius of a rounded rectangle or thickness of a ring, in reference units.
    void SetShape(ShapeKind shape, float param = 0.0f) {
        _shape = shape == ShapeKind::Glyph ? ShapeKind::RoundedRect : shape;
        _param = param;
    }
    float ShapeParam() const { return _param; }
    void SetCornerRadius(float r) { _param = r; }

    void Emit(UiDrawContext& ctx) const override;

private:
    ShapeKind _shape = ShapeKind::RoundedRect;
    float _param = 0.0f;
};

}  // namespace engine
