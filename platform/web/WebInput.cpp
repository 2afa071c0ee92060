#include "platform/web/WebInput.h"

namespace platform {

using engine::InputEvent;

void WebInput::Handle(InputEvent::Type type, long id, bool mouse, float cssX, float cssY) {
    _touches.Push(_pending, type, id, mouse, {cssX * _ratio, _height - cssY * _ratio});
}

void WebInput::Touch(InputEvent::Type type, long id, float cssX, float cssY) { Handle(type, id, false, cssX, cssY); }

void WebInput::Mouse(InputEvent::Type type, float cssX, float cssY) { Handle(type, 0, true, cssX, cssY); }

void WebInput::CancelAll() { _touches.CancelAll(_pending); }

void WebInput::Drain(std::vector<InputEvent>& out) {
    out.insert(out.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

}  // namespace platform
