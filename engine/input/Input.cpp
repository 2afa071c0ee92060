#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    // Fingers that ended last frame are gone; the rest start this frame as stationary.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.takenByInterface = false;
    }
    for (const PendingEnd& p : _pendingEnds) {
        for (Touch& t : _touches)
            if (t.fingerId == p.fingerId) t.phase = p.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    _pendingEnds.clear();
    _down.fill(false);
    _up.fill(false);
    _back = false;
    _focusLost = false;
    _wheel = 0;

    for (const InputEvent& e : events) {
        auto it = std::find_if(_touches.begin(), _touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        switch (e.type) {
        case InputEvent::Type::TouchDown:
            if (it == _touches.end()) {
                _touches.push_back({e.fingerId, e.position, TouchPhase::Began});
            } else {
                it->position = e.position;  // a lost up event: treat as a fresh press
                it->phase = TouchPhase::Began;
            }
            break;
        case InputEvent::Type::TouchMove:
            if (it != _touches.end()) {
                it->position = e.position;
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel:
            if (it != _touches.end()) {
                it->position = e.position;
                // A tap that begins and ends within one frame still shows its Began phase;
                // it ends on the next frame.
                if (it->phase == TouchPhase::Began) {
                    _pendingEnds.push_back({e.fingerId, e.type == InputEvent::Type::TouchCancel});
                } else {
                    it->phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
            }
            break;
        case InputEvent::Type::KeyDown: {
            const auto k = static_cast<size_t>(e.key);
            if (!_held[k]) _down[k] = true;
            _held[k] = true;
            break;
        }
        case InputEvent::Type::KeyUp: {
            const auto k = static_cast<size_t>(e.key);
            _held[k] = false;
            _up[k] = true;
            break;
        }
        case InputEvent::Type::Back: _back = true; break;
        case InputEvent::Type::FocusLost: _focusLost = true; break;
        case InputEvent::Type::Wheel:
            _wheel += e.wheel;
            _wheelAt = e.position;
            break;
        }
    }
}

}  // namespace engine
