// Browser touches and the mouse as engine touches. Fingers keep a slot from touchstart to
// touchend so their ids stay small and stable; the mouse (a desktop browser) is one more finger
// while its main button is held. Positions arrive in CSS pixels relative to the canvas and leave
// in drawable pixels, bottom-left origin.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TouchSlots.h"

namespace platform {

class WebInput {
public:
    void SetScale(float pixelRatio, float drawableHeight) {
        _ratio = pixelRatio;
        _height = drawableHeight;
    }
    // `id` is the browser's touch identifier; phases as the engine names them.
    void Touch(engine::InputEvent::Type type, long id, float cssX, float cssY);
    void Mouse(engine::InputEvent::Type type, float cssX, float cssY);
    // The page went away mid-touch: end every held finger.
    void CancelAll();
    // The page's back gesture, or the page losing the player's attention.
    void Signal(engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        _pending.push_back(e);
    }
    // Moves the events gathered since the last call into `out`.
    void Drain(std::vector<engine::InputEvent>& out);

private:
    void Handle(engine::InputEvent::Type type, long id, bool mouse, float cssX, float cssY);

    engine::TouchSlots _touches;
    std::vector<engine::InputEvent> _pending;
    float _ratio = 1, _height = 0;
};

}  // namespace platform
