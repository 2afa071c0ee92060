// Layout rectangle of an interface object: anchors in the parent's rectangle, a pivot, a size and
// an offset, all in canvas reference units. It drives the object's Transform so the Transform's
// world position is the pivot point in screen pixels (bottom-left origin, z 0) and local scale
// and z rotation still apply. Layout is recomputed from the parent chain whenever it is read,
// and once a frame for every canvas. Does no automatic layout groups or content fitting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

// The four corners of a rectangle as the screen shows it, plus its centre, size and rotation.
struct ScreenQuad {
    Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right; screen pixels, y up
    Vector2 center;
    float width = 0, height = 0;  // pixels along the rectangle's own edges
    float angle = 0;              // radians, anticlockwise on screen
    float pixelsPerUnitX = 0, pixelsPerUnitY = 0;
    bool Contains(Vector2 p) const;
};

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added when missing.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    // Both anchors at once: (0,0)-(1,1) stretches over the parent, equal anchors pin a point.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 v);
    // Offset of the pivot from the anchor reference point. Moving the Transform directly (as
    // tweens do) moves this with it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);

    // Local rectangle relative to the pivot, in reference units.
    engine::Rect Rect() const;
    Vector2 Size() const;
    // Changes sizeDelta so the size along `axis` becomes `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Screen pixels, bottom-left origin: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The axis-aligned bounds of the world corners.
    engine::Rect ScreenRect() const;
    ScreenQuad Quad() const;

    // Writes the layout into the Transform now (parents first).
    void Refresh() const;
    // For a layout pass from the canvas down: the same as Refresh when the parent's rectangle
    // has just been refreshed and its local rectangle is `parentRect`, without walking up again.
    void RefreshWithin(const engine::Rect& parentRect) const;
    // Rect() for that parent rectangle.
    engine::Rect RectWithin(const engine::Rect& parentRect) const;

private:
    friend class Canvas;
    RectTransform* ParentRect() const;
    engine::Rect ParentLocalRect() const;
    Vector2 AnchorReference(const engine::Rect& parent) const;
    void Write() const;
    void WriteWithin(const engine::Rect& parentRect) const;
    void KeepOutsideMove() const;
    Vector2 SizeWithin(const engine::Rect& parent) const;

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition;
    // What the last layout wrote, to tell an outside move of the Transform from a stale layout.
    mutable Vector2 _written, _writtenReference;
    mutable bool _hasWritten = false;
    Ref<Canvas> _drivingCanvas;  // a root canvas on the same object sizes this rectangle
};

}  // namespace engine
