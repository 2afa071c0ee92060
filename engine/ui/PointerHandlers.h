// What interface components implement to hear touches. A touch that begins on a raycast-target
// graphic goes to the nearest object at or above it that has a handler of each kind: down when
// the finger lands, up when it lifts (or is cancelled), click when it lifts over the same
// clickable object it landed on.
#pragma once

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

}  // namespace engine
