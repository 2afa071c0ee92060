// What interface components implement to hear touches. A touch that begins on a raycast-target
// graphic goes to the nearest object at or above it that has a handler of each kind: down when
// the finger lands, up when it lifts (or is cancelled), click when it lifts over the same
// clickable object it landed on. A finger that travels past the drag threshold while down goes
// to the nearest drag handler instead: the pressed element hears its up at once and never its
// click, so dragging a list never taps what the finger started on.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown() = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp() = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Screen pixels, bottom-left origin.
    virtual void OnBeginDrag(Vector2 screen) = 0;
    virtual void OnDrag(Vector2 screen) = 0;
    virtual void OnEndDrag(Vector2 screen) = 0;
    // Asked when a finger lands beneath it: true makes the touch a drag at once, with no click
    // (a finger that stops a gliding list must not also tap what it stopped on).
    virtual bool TakesTouchAtOnce() const { return false; }
};

}  // namespace engine
