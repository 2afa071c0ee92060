// Turns SDL events into the engine's raw input events: fingers and the left mouse button become
// touches (bottom-left origin, drawable pixels), keys map onto engine::Key. Window events and
// quitting are the backend's business, not this file's.
#pragma once

#include <SDL_events.h>

#include <array>
#include <vector>

#include "engine/input/Input.h"

namespace platform {

class SdlInput {
public:
    // Window size in points and drawable size in pixels, for mouse and finger scaling.
    void SetSizes(int windowW, int windowH, int drawableW, int drawableH);
    // Appends what this event means for the engine (often nothing).
    void Translate(const SDL_Event& e, std::vector<engine::InputEvent>& out);
    // Ends every touch still down, e.g. when the window loses focus mid-press.
    void CancelAll(std::vector<engine::InputEvent>& out);

    static engine::Key MapKey(SDL_Keycode key);

private:
    static constexpr int MAX_TOUCHES = 10;
    struct Slot {
        bool used = false;
        bool mouse = false;
        SDL_FingerID finger = 0;
        engine::Vector2 last;  // where a cancel is reported
    };
    // Touch ids are small slot numbers: the mouse takes 0, fingers the lowest free.
    int Acquire(SDL_FingerID finger, bool mouse);
    int Find(SDL_FingerID finger, bool mouse) const;
    engine::Vector2 FromWindow(int x, int y) const;
    engine::Vector2 FromNormalized(float x, float y) const;
    void Push(std::vector<engine::InputEvent>& out, engine::InputEvent::Type type, int slot, engine::Vector2 p);

    std::array<Slot, MAX_TOUCHES> _slots{};
    float _windowW = 1, _windowH = 1, _drawableW = 1, _drawableH = 1;
};

}  // namespace platform
