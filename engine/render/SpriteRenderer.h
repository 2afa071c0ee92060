// Draws a sprite at its object's transform through the main camera: one draw command per
// frame, sorted by sorting layer then order in layer. Skips itself when it has no sprite, is
// behind the camera or entirely off-screen. No flipping, no tiling, no materials.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

class SpriteRenderer final : public Component {
public:
    // Null draws nothing.
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The axis-aligned world box of the transformed sprite (position, rotation, lossy scale);
    // an empty box at the object's position when there is no sprite.
    Rect Bounds() const;

    // Fills `out` for `camera`; false when nothing would show (no sprite, behind, off-screen,
    // glyph not available). Exposed so tests and tools can inspect without a frame.
    bool MakeCommand(const Camera& camera, DrawCommand& out) const;

    void Draw(RenderContext& ctx) override;
    bool DrawsSomething() const override { return true; }

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
