#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A critically damped spring toward `target` that takes about `smoothTime` to arrive; it keeps
// the speed it was given, so a glide past an end slows down and turns back instead of stopping
// dead.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    if (!content) return;
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    _lastOffset = Offset();
}

float ScrollRect::Offset() const {
    const RectTransform* content = _content.Get();
    return content ? content->AnchoredPosition().y : 0.0f;
}

void ScrollRect::SetOffset(float offset) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 p = content->AnchoredPosition();
    content->SetAnchoredPosition({p.x, offset});
}

float ScrollRect::ViewportHeight() const { return RectTransform::Of(GetGameObject()).Size().y; }

float ScrollRect::MaxOffset() const {
    const RectTransform* content = _content.Get();
    return content ? std::max(0.0f, content->Size().y - ViewportHeight()) : 0.0f;
}

float ScrollRect::UnitsPerPixel() const {
    const float ppu = RectTransform::Of(GetGameObject()).Quad().pixelsPerUnitY;
    return ppu > 0.0f ? 1.0f / ppu : 1.0f;
}

float ScrollRect::RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float given = (1.0f - 1.0f / (std::fabs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overshoot < 0.0f ? -given : given;
}

bool ScrollRect::TakesTouchAtOnce() const { return !_dragging && std::fabs(_velocity) > CATCH_SPEED; }

void ScrollRect::OnBeginDrag(Vector2 screen) {
    _dragging = true;
    _velocity = 0.0f;
    _pointerStartY = screen.y;
    _offsetAtStart = Offset();
    _lastOffset = _offsetAtStart;
}

void ScrollRect::OnDrag(Vector2 screen) {
    if (!_dragging || std::isnan(screen.y)) return;
    const float wanted = _offsetAtStart + (screen.y - _pointerStartY) * UnitsPerPixel();
    const float max = MaxOffset();
    const float view = ViewportHeight();
    if (wanted < 0.0f)
        SetOffset(RubberBand(wanted, view));
    else if (wanted > max)
        SetOffset(max + RubberBand(wanted - max, view));
    else
        SetOffset(wanted);
}

void ScrollRect::OnEndDrag(Vector2 screen) {
    OnDrag(screen);
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = 0.0f;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f || !_content) return;
    float offset = Offset();
    const InputState& input = GetGameObject().GetEngine().Input();
    if (!_dragging && input.WheelNotches() != 0.0f &&
        RectTransform::Of(GetGameObject()).Quad().Contains(input.WheelPosition())) {
        _velocity = 0.0f;
        offset = std::clamp(offset - input.WheelNotches() * WHEEL_STEP, 0.0f, MaxOffset());
        SetOffset(offset);
        _lastOffset = offset;
        return;
    }
    if (_dragging) {
        // The finger's speed, smoothed over a few frames so one uneven frame does not fling.
        const float now = (offset - _lastOffset) / dt;
        _velocity += (now - _velocity) * std::min(1.0f, dt * 10.0f);
        _lastOffset = offset;
        return;
    }
    const float max = MaxOffset();
    if (offset < 0.0f || offset > max) {
        const float bound = offset < 0.0f ? 0.0f : max;
        offset = SmoothDamp(offset, bound, _velocity, ELASTICITY, dt);
        if (std::fabs(offset - bound) < 0.5f && std::fabs(_velocity) < STOP_SPEED * 10.0f) {
            offset = bound;
            _velocity = 0.0f;
        }
    } else if (_velocity != 0.0f) {
        _velocity *= std::pow(DECELERATION_RATE, dt);
        if (std::fabs(_velocity) < STOP_SPEED) _velocity = 0.0f;
        offset += _velocity * dt;
    }
    if (offset != Offset()) SetOffset(offset);
    _lastOffset = offset;
}

}  // namespace engine
