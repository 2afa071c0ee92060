// A vertical scroll view: the viewport is this object's rectangle, the content a child rectangle
// pinned to its top whose height says how far there is to scroll. A finger (or the mouse) drags
// the content; let go, it glides on and slows down; pulled past either end it gives way less the
// further it goes and springs back when released. A touch that lands while it glides stops it
// and taps nothing. The mouse wheel over it scrolls it, within its ends. Works in reference units, on unscaled time, so a paused game still scrolls.
// Does not scroll horizontally, clip what lies outside the viewport, or snap to items.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component, public IDragHandler {
public:
    static constexpr float DECELERATION_RATE = 0.135f;  // share of the speed left after a second
    static constexpr float ELASTICITY = 0.1f;           // seconds the spring takes to bring it back
    static constexpr float STOP_SPEED = 1.0f;           // units per second under which it rests
    static constexpr float CATCH_SPEED = 300.0f;        // a touch stops a glide faster than this
    static constexpr float WHEEL_STEP = 160.0f;         // units a notch of the mouse wheel moves

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);

    // Distance scrolled from the top, in reference units; beyond [0, MaxOffset()] while pulled.
    float Offset() const;
    void SetOffset(float offset);
    // How far the content reaches below the viewport; 0 when it all fits.
    float MaxOffset() const;
    float Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }

    void OnBeginDrag(Vector2 screen) override;
    void OnDrag(Vector2 screen) override;
    void OnEndDrag(Vector2 screen) override;
    bool TakesTouchAtOnce() const override;

    void OnDisable() override;
    void LateUpdate() override;

private:
    float ViewportHeight() const;
    float UnitsPerPixel() const;
    // The pull past an end the finger's `overshoot` gives: less and less, never more than the view.
    static float RubberBand(float overshoot, float viewSize);

    Ref<RectTransform> _content;
    bool _dragging = false;
    float _pointerStartY = 0, _offsetAtStart = 0;
    float _velocity = 0;        // units per second, positive scrolling down the list
    float _lastOffset = 0;      // at the end of the last frame, for the finger's speed
};

}  // namespace engine
