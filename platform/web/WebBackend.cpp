#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/Log.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebPrefStore.h"

namespace platform {

namespace {

constexpr const char* CANVAS = "#canvas";
using Type = engine::InputEvent::Type;

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* e, void* user) {
    WebInput& input = static_cast<WebBackend*>(user)->Input();
    const Type type = eventType == EMSCRIPTEN_EVENT_TOUCHSTART ? Type::TouchDown
                      : eventType == EMSCRIPTEN_EVENT_TOUCHMOVE ? Type::TouchMove
                      : eventType == EMSCRIPTEN_EVENT_TOUCHEND  ? Type::TouchUp
                                                                : Type::TouchCancel;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        input.Touch(type, t.identifier, static_cast<float>(t.targetX), static_cast<float>(t.targetY));
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling, no zoom
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* e, void* user) {
    WebInput& input = static_cast<WebBackend*>(user)->Input();
    const float x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button == 0) input.Mouse(Type::TouchDown, x, y);
        break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        input.Mouse(Type::TouchMove, x, y);  // ignored unless the button is held
        break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button == 0) input.Mouse(Type::TouchUp, x, y);
        break;
    default:
        break;
    }
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    static_cast<WebBackend*>(user)->VisibilityChanged(!e->hidden);
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebBackend*>(user)->FocusLost();
    return EM_FALSE;
}

WebBackend* g_backend = nullptr;  // the one the page's script reaches

}  // namespace

// The page's script says whether it covers the game.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_page_covered(int covered) {
    if (g_backend) g_backend->SetCovered(covered != 0);
}

WebBackend::WebBackend() { _running = this; }

WebBackend::~WebBackend() {
    if (g_backend == this) g_backend = nullptr;
    emscripten_html5_remove_all_event_listeners();
    if (_running == this) _running = nullptr;
}

bool WebBackend::Open(std::string& error) { return _renderer.Open(CANVAS, error); }

bool WebBackend::Init(std::string& error) {
    if (!_renderer.Prepare(error)) return false;
    UpdateSize();
    emscripten_set_touchstart_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(CANVAS, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(CANVAS, this, EM_TRUE, OnMouse);
    // Released outside the canvas still ends the touch.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
    EmscriptenVisibilityChangeEvent state;
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) _hidden = state.hidden;
    _visible = !_hidden;
    g_backend = this;
    return true;
}

void WebBackend::SetMixer(engine::Mixer* mixer) {
    _mixer = mixer;
    _soundOpen = _audio.Open(mixer);
    if (!_soundOpen) engine::Log::Info("Sound is off: this browser has no Web Audio");
    _audio.SetPaused(!_visible);
}

void WebBackend::SetCovered(bool covered) {
    _covered = covered;
    VisibilityChanged(!_hidden);
}

void WebBackend::VisibilityChanged(bool shown) {
    _hidden = !shown;
    const bool visible = shown && !_covered;
    if (visible == _visible) return;
    _visible = visible;
    _audio.SetPaused(!visible);
    if (visible) {
        _resumed = true;
        ResumeBrowserLoop();
    } else {
        // The release may never come, and the page may never come back. When it does, the
        // game is paused: the first frame back brings the signal.
        _input.CancelAll();
        FocusLost();
        PauseBrowserLoop();
        WebPrefStore::Persist();
    }
}

bool WebBackend::TakeResumed() {
    const bool resumed = _resumed;
    _resumed = false;
    return resumed;
}

void WebBackend::UpdateSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(CANVAS, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w != _width || h != _height) {
        emscripten_set_canvas_element_size(CANVAS, w, h);
        _width = w;
        _height = h;
    }
    // Touches come in CSS pixels of the canvas; its backing store may round differently.
    _input.SetScale(cssW > 0 ? static_cast<float>(w / cssW) : 1.0f, static_cast<float>(h));
}

bool WebBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    UpdateSize();
    _input.Drain(out);
    return true;  // a page is never "quit"; it is closed
}

void WebBackend::Present(const engine::DrawList& list) {
    _renderer.Draw(list, _width, _height);
    if (!_presented) {
        _presented = true;
        // The page's loading indicator gives way to the game.
        EM_ASM({
            if (Module['wgStarted']) Module['wgStarted']();
        });
    }
}

bool WebBackend::SaveScreenshot(const std::string&, std::string& error) {
    error = "the browser takes its own screenshots";
    return false;
}

double WebBackend::Seconds() const { return emscripten_get_now() / 1000.0; }

}  // namespace platform

// For the page: its back gesture (a popstate, say) passed to the game, which pauses. Call as
// Module._wordgame_back().
extern "C" EMSCRIPTEN_KEEPALIVE void wordgame_back() {
    if (platform::WebBackend* backend = platform::WebBackend::Running()) backend->RequestBack();
}
