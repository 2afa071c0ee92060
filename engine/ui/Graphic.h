// Base of everything the interface draws: a colour with alpha, a tint multiplied in at draw time
// (buttons use it for their pressed look, so it never overwrites the colour the game animates)
// and whether touches hit it. A Graphic lives on an object with a RectTransform and draws
// inside that rectangle; its canvas asks it for draw commands in hierarchy order.
#pragma once

#include <cstdint>

#include "engine/anim/AlphaTargets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class GlyphAtlas;
class RectTransform;

// What a canvas hands each graphic it draws.
struct UiDrawContext {
    DrawList& list;
    GlyphAtlas* atlas;
    float screenHeight;  // to flip y: the draw list is top-left origin, y down
    int32_t layer;
    int32_t order;       // advanced by every command, so later graphics land on top
    float groupAlpha;    // product of the CanvasGroup alphas above
};

class Graphic : public Component, public IColorAlphaTarget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    // Hit by touches (and so hides them from the world beneath)? On by default.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    RectTransform& GetRectTransform() const;
    // Colour × tint, alpha times the group alpha: what is drawn.
    Color DrawColor(float groupAlpha) const;

    void Awake() override;
    virtual void Emit(UiDrawContext& ctx) const = 0;

    float AnimatedAlpha() const override { return _color.a; }
    void SetAnimatedAlpha(float a) override { _color.a = a; }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
