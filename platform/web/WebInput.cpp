#include "platform/web/WebInput.h"

namespace platform {

using engine::InputEvent;

int WebInput::Find(long id, bool mouse) const {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        const Slot& s = _slots[static_cast<size_t>(i)];
        if (s.used && s.mouse == mouse && (mouse || s.id == id)) return i;
    }
    return -1;
}

int WebInput::Acquire(long id, bool mouse) {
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

void WebInput::Handle(InputEvent::Type type, long id, bool mouse, float cssX, float cssY) {
    const int slot = type == InputEvent::Type::TouchDown ? Acquire(id, mouse) : Find(id, mouse);
    if (slot < 0) return;
    InputEvent e;
    e.type = type;
    e.fingerId = slot;
    e.position = {cssX * _ratio, _height - cssY * _ratio};
    _pending.push_back(e);
    Slot& s = _slots[static_cast<size_t>(slot)];
    s.last = e.position;
    if (type == InputEvent::Type::TouchUp || type == InputEvent::Type::TouchCancel) s.used = false;
}

void WebInput::Touch(InputEvent::Type type, long id, float cssX, float cssY) { Handle(type, id, false, cssX, cssY); }

void WebInput::Mouse(InputEvent::Type type, float cssX, float cssY) { Handle(type, 0, true, cssX, cssY); }

void WebInput::CancelAll() {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        if (!s.used) continue;
        InputEvent e;
        e.type = InputEvent::Type::TouchCancel;
        e.fingerId = i;
        e.position = s.last;
        _pending.push_back(e);
        s.used = false;
    }
}

void WebInput::Drain(std::vector<InputEvent>& out) {
    out.insert(out.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

}  // namespace platform
