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

void SdlInput::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_FINGERDOWN:
        _touches.Push(out, InputEvent::Type::TouchDown, e.tfinger.fingerId, false, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        _touches.Push(out, InputEvent::Type::TouchMove, e.tfinger.fingerId, false, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        _touches.Push(out, InputEvent::Type::TouchUp, e.tfinger.fingerId, false, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    // SDL also reports each finger as a mouse (SDL_TOUCH_MOUSEID); the finger events cover those.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            _touches.Push(out, InputEvent::Type::TouchDown, 0, true, FromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            _touches.Push(out, InputEvent::Type::TouchMove, 0, true, FromWindow(e.motion.x, e.motion.y));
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
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            _touches.Push(out, InputEvent::Type::TouchUp, 0, true, FromWindow(e.button.x, e.button.y));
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

void SdlInput::CancelAll(std::vector<InputEvent>& out) { _touches.CancelAll(out); }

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
