// Touches and keys as the game reads them during a frame. Backends (or the test harness) feed
// raw events into an InputState; the engine turns them into per-frame phases.
// Screen positions are in pixels, bottom-left origin, y up. Does not do gestures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    // Set when an interface element took this touch, so the world beneath ignores it.
    bool takenByInterface = false;
};

// Keys the game and its developer shortcuts use; backends map their own codes onto these.
enum class Key : uint8_t {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, LeftControl, RightControl, Left, Right, Up, Down, Count
};

// One raw event from a backend, in the order it happened.
struct InputEvent {
    // Back: the platform's back gesture or button. FocusLost: the window or page lost the
    // player's attention (another window in front, the page hidden); a backend that runs no
    // frames while hidden delivers it with the first frame back.
    // Wheel: the mouse wheel turned `wheel` notches (positive away from the player) with the
    // pointer at `position`.
    enum class Type : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Back, FocusLost, Wheel };
    Type type = Type::TouchDown;
    int fingerId = 0;
    Vector2 position;  // screen pixels, bottom-left origin
    Key key = Key::None;
    float wheel = 0;
};

// The per-frame view. Touch order is the order in which fingers first went down.
class InputState {
public:
    // Called once per frame before anything reads input: applies the queued events.
    void BeginFrame(const std::vector<InputEvent>& events);

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return _touches; }
    void MarkTakenByInterface(int index) { _touches.at(static_cast<size_t>(index)).takenByInterface = true; }

    bool GetKeyDown(Key k) const { return _down[static_cast<size_t>(k)]; }
    bool GetKey(Key k) const { return _held[static_cast<size_t>(k)]; }
    bool GetKeyUp(Key k) const { return _up[static_cast<size_t>(k)]; }
    // This frame.
    bool BackRequested() const { return _back; }
    bool FocusLost() const { return _focusLost; }
    // Notches the wheel turned this frame (positive away from the player) and where the pointer was.
    float WheelNotches() const { return _wheel; }
    Vector2 WheelPosition() const { return _wheelAt; }

private:
    struct PendingEnd {
        int fingerId;
        bool canceled;
    };
    std::vector<Touch> _touches;
    std::vector<PendingEnd> _pendingEnds;  // taps that began and ended within one frame
    std::array<bool, static_cast<size_t>(Key::Count)> _down{}, _held{}, _up{};
    bool _back = false;
    bool _focusLost = false;
    float _wheel = 0;
    Vector2 _wheelAt;
};

}  // namespace engine
