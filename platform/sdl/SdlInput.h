// Turns SDL events into the engine's raw input events: fingers and the left mouse button become
// touches (bottom-left origin, drawable pixels), keys map onto engine::Key. Window events and
// quitting are the backend's business, not this file's.
#pragma once

#include <SDL_events.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TouchSlots.h"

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
    // Touch ids are small slot numbers: the mouse and fingers take the lowest free.
    engine::Vector2 FromWindow(int x, int y) const;
    engine::Vector2 FromNormalized(float x, float y) const;

    engine::TouchSlots _touches;
    float _windowW = 1, _windowH = 1, _drawableW = 1, _drawableH = 1;
};

}  // namespace platform
