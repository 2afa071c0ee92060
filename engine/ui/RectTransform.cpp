#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool ScreenQuad::Contains(Vector2 p) const {
    // A squashed rectangle (scale 0) covers nothing.
    if (width * height < 1e-6f) return false;
    bool anyNegative = false, anyPositive = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i].XY(), b = corners[(i + 1) % 4].XY();
        const float c = Cross(b - a, p - a);
        anyNegative |= c < 0.0f;
        anyPositive |= c > 0.0f;
    }
    return !(anyNegative && anyPositive);
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Refresh();
    _anchorMin = v;
    Write();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Refresh();
    _anchorMax = v;
    Write();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();
    _anchorMin = min;
    _anchorMax = max;
    Write();
}
void RectTransform::SetPivot(Vector2 v) {
    Refresh();
    _pivot = v;
    Write();
}
Vector2 RectTransform::SizeDelta() const {
    Refresh();
    return _sizeDelta;
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Refresh();
    _sizeDelta = v;
    Write();
}
Vector2 RectTransform::AnchoredPosition() const {
    Refresh();
    return _anchoredPosition;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Refresh();
    _anchoredPosition = v;
    Write();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return nullptr;
    if (auto* rt = parent->GetComponent<RectTransform>()) return rt;
    // A canvas whose Awake is still deferred gets its rectangle now.
    if (auto* canvas = parent->GetComponent<Canvas>()) return &canvas->GetRectTransform();
    return nullptr;
}

engine::Rect RectTransform::ParentLocalRect() const {
    const RectTransform* p = ParentRect();
    return p ? p->Rect() : engine::Rect{};
}

Vector2 RectTransform::SizeWithin(const engine::Rect& parent) const {
    return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Vector2 RectTransform::Size() const {
    if (_drivingCanvas) return _drivingCanvas.Get()->CanvasSize();
    return SizeWithin(ParentLocalRect());
}

engine::Rect RectTransform::Rect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

engine::Rect RectTransform::RectWithin(const engine::Rect& parentRect) const {
    const Vector2 size = _drivingCanvas ? _drivingCanvas.Get()->CanvasSize() : SizeWithin(parentRect);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const engine::Rect& parent) const {
    const Vector2 lo{parent.x + parent.width * _anchorMin.x, parent.y + parent.height * _anchorMin.y};
    const Vector2 hi{parent.x + parent.width * _anchorMax.x, parent.y + parent.height * _anchorMax.y};
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Refresh();
    const engine::Rect parent = ParentLocalRect();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    Write();
}

void RectTransform::Refresh() const {
    if (const RectTransform* p = ParentRect()) p->Refresh();
    if (_drivingCanvas) {
        _drivingCanvas->DriveTransform();
        return;
    }
    KeepOutsideMove();
    Write();
}

void RectTransform::RefreshWithin(const engine::Rect& parentRect) const {
    if (_drivingCanvas) {
        _drivingCanvas->DriveTransform();
        return;
    }
    KeepOutsideMove();
    WriteWithin(parentRect);
}

void RectTransform::KeepOutsideMove() const {
    const Vector3 local = GetTransform().LocalPosition();
    // Someone moved the Transform since the last layout: keep that move as the new offset.
    if (_hasWritten && (local.x != _written.x || local.y != _written.y))
        _anchoredPosition = local.XY() - _writtenReference;
}

void RectTransform::Write() const {
    if (_drivingCanvas) {
        _drivingCanvas->DriveTransform();
        return;
    }
    WriteWithin(ParentLocalRect());
}

void RectTransform::WriteWithin(const engine::Rect& parentRect) const {
    Transform& t = GetTransform();
    const Vector2 reference = AnchorReference(parentRect);
    const Vector2 p = reference + _anchoredPosition;
    t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
    _written = p;
    _writtenReference = reference;
    _hasWritten = true;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Refresh();
    const engine::Rect r = Rect();
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.YMax(), 0});
    out[2] = t.TransformPoint({r.XMax(), r.YMax(), 0});
    out[3] = t.TransformPoint({r.XMax(), r.y, 0});
}

engine::Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

ScreenQuad RectTransform::Quad() const {
    ScreenQuad q;
    GetWorldCorners(q.corners);
    const Vector2 bl = q.corners[0].XY(), tl = q.corners[1].XY(), br = q.corners[3].XY();
    const Vector2 xEdge = br - bl, yEdge = tl - bl;
    q.center = (bl + q.corners[2].XY()) * 0.5f;
    q.width = xEdge.Magnitude();
    q.height = yEdge.Magnitude();
    q.angle = std::atan2(xEdge.y, xEdge.x);
    const Vector2 size = Size();
    q.pixelsPerUnitX = std::fabs(size.x) > 1e-6f ? q.width / std::fabs(size.x) : 0.0f;
    q.pixelsPerUnitY = std::fabs(size.y) > 1e-6f ? q.height / std::fabs(size.y) : 0.0f;
    // A zero-size rectangle still has a scale (texts in it are measured by it).
    if (q.pixelsPerUnitX == 0.0f || q.pixelsPerUnitY == 0.0f) {
        const Vector3 s = GetTransform().LossyScale();
        if (q.pixelsPerUnitX == 0.0f) q.pixelsPerUnitX = std::fabs(s.x);
        if (q.pixelsPerUnitY == 0.0f) q.pixelsPerUnitY = std::fabs(s.y);
    }
    return q;
}

}  // namespace engine
