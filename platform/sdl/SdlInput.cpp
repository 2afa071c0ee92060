#include "platform/sdl/SdlInput.h"

#include <SDL_touch.h>

namespace platform {

using engine::InputEvent;
using engine::Key;

void SdlInput::SetSizes(int windowW, int windowH, int drawableW, int drawableH) {
    _windowW = static_cast<float>(windowW > 0 ? windowW : 1);
    _windowH = static_cast<float>(windowH > 0 ? windowH : 1);
    _drawableW = static_cast<float>(drawableW > 0 ? drawableW : 1);
    _drawableH = static_cast<float>(drawableH > 0 ? drawableH : 1);
}

engine::Vector2 SdlInput::FromWindow(int x, int y) const {
    // Mouse positions come in points; high-DPI drawables have more pixels than that.
    const float px = (static_cast<float>(x) + 0.5f) * _drawableW / _windowW;
    const float py = (static_cast<float>(y) + 0.5f) * _drawableH / _windowH;
    return {px, _drawableH - py};
}

engine::Vector2 SdlInput::FromNormalized(float x, float y) const {
    return {x * _drawableW, _drawableH - y * _drawableH};
}

int SdlInput::Find(SDL_FingerID finger, bool mouse) const {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        const Slot& s = _slots[static_cast<size_t>(i)];
        if (s.used && s.mouse == mouse && (mouse || s.finger == finger)) return i;
    }
    return -1;
}

int SdlInput::Acquire(SDL_FingerID finger, bool mouse) {
    if (const int existing = Find(finger, mouse); existing >= 0) return existing;
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        if (!s.used) {
            s = {true, mouse, finger, {}};
            return i;
        }
    }
    return -1;  // more fingers than the game could ever use: ignore the extra ones
}

void SdlInput::Push(std::vector<InputEvent>& out, InputEvent::Type type, int slot, engine::Vector2 p) {
    InputEvent e;
    e.type = type;
    e.fingerId = slot;
    e.position = p;
    out.push_back(e);
    _slots[static_cast<size_t>(slot)].last = p;
}

void SdlInput::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_FINGERDOWN: {
        const int slot = Acquire(e.tfinger.fingerId, false);
        if (slot >= 0) Push(out, InputEvent::Type::TouchDown, slot, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    }
    case SDL_FINGERMOTION: {
        const int slot = Find(e.tfinger.fingerId, false);
        if (slot >= 0) Push(out, InputEvent::Type::TouchMove, slot, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    }
    case SDL_FINGERUP: {
        const int slot = Find(e.tfinger.fingerId, false);
        if (slot >= 0) {
            Push(out, InputEvent::Type::TouchUp, slot, FromNormalized(e.tfinger.x, e.tfinger.y));
            _slots[static_cast<size_t>(slot)].used = false;
        }
        break;
    }
    // SDL also reports each finger as a mouse (SDL_TOUCH_MOUSEID); the finger events cover those.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            const int slot = Acquire(0, true);
            if (slot >= 0) Push(out, InputEvent::Type::TouchDown, slot, FromWindow(e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            const int slot = Find(0, true);
            if (slot >= 0) Push(out, InputEvent::Type::TouchMove, slot, FromWindow(e.motion.x, e.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            InputEvent ev;
            ev.type = InputEvent::Type::Wheel;
            ev.position = FromWindow(x, y);
            const float notches = static_cast<float>(e.wheel.y);
            ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            out.push_back(ev);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            const int slot = Find(0, true);
            if (slot >= 0) {
                Push(out, InputEvent::Type::TouchUp, slot, FromWindow(e.button.x, e.button.y));
                _slots[static_cast<size_t>(slot)].used = false;
            }
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) break;  // "went down this frame" means the first press only
        if (e.key.keysym.sym == SDLK_AC_BACK) {  // a phone's back button
            if (e.type == SDL_KEYDOWN) {
                InputEvent back;
                back.type = InputEvent::Type::Back;
                out.push_back(back);
            }
            break;
        }
        const Key k = MapKey(e.key.keysym.sym);
        if (k == Key::None) break;
        InputEvent ev;
        ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = k;
        out.push_back(ev);
        break;
    }
    default:
        break;
    }
}

void SdlInput::CancelAll(std::vector<InputEvent>& out) {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        Slot& s = _slots[static_cast<size_t>(i)];
        if (!s.used) continue;
        Push(out, InputEvent::Type::TouchCancel, i, s.last);
        s.used = false;
    }
}

Key SdlInput::MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    switch (key) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::None;
    }
}

}  // namespace platform
