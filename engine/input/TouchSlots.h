// Gives each finger (and the mouse, while its button is held) a small touch id from press to
// release, the way the engine numbers touches, whatever ids the platform uses. Backends feed
// their raw pointer events through it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class TouchSlots {
public:
    static constexpr int MAX_TOUCHES = 10;

    // Appends `type` for the platform's pointer `id` (the mouse when `mouse`) at `position`: a
    // press takes the lowest free id, a release or cancel frees it. Returns false, appending
    // nothing, for a pointer without an id (more fingers than the game can use, or one never
    // pressed).
    bool Push(std::vector<InputEvent>& out, InputEvent::Type type, int64_t id, bool mouse, Vector2 position);
    // Ends every touch still down where it was last seen, e.g. when the window loses focus.
    void CancelAll(std::vector<InputEvent>& out);

private:
    struct Slot {
        bool used = false;
        bool mouse = false;
        int64_t id = 0;
        Vector2 last;  // where a cancel is reported
    };
    int Find(int64_t id, bool mouse) const;
    int Acquire(int64_t id, bool mouse);

    std::array<Slot, MAX_TOUCHES> _slots{};
};

}  // namespace engine
