#include "engine/input/TouchSlots.h"

namespace engine {

int TouchSlots::Find(int64_t id, bool mouse) const {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        const Slot& s = _slots[static_cast<size_t>(i)];
        if (s.used && s.mouse == mouse && (mouse || s.id == id)) return i;
    }
    return -1;
}

int TouchSlots::Acquire(int64_t id, bool mouse) {
    if (const int existing = Find(id, mouse); existing >= 0) return existing;
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        if (!s.used) {
            s = {true, mouse, id, {}};
            return i;
        }
    }
    return -1;  // more fingers than any game needs: the extra ones are ignored
}

bool TouchSlots::Push(std::vector<InputEvent>& out, InputEvent::Type type, int64_t id, bool mouse, Vector2 position) {
    const int slot = type == InputEvent::Type::TouchDown ? Acquire(id, mouse) : Find(id, mouse);
    if (slot < 0) return false;
    InputEvent e;
    e.type = type;
    e.fingerId = slot;
    e.position = position;
    out.push_back(e);
    Slot& s = _slots[static_cast<size_t>(slot)];
    s.last = position;
    if (type == InputEvent::Type::TouchUp || type == InputEvent::Type::TouchCancel) s.used = false;
    return true;
}

void TouchSlots::CancelAll(std::vector<InputEvent>& out) {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        if (!s.used) continue;
        InputEvent e;
        e.type = InputEvent::Type::TouchCancel;
        e.fingerId = i;
        e.position = s.last;
        out.push_back(e);
        s.used = false;
    }
}

}  // namespace engine
