#include "ScriptedInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {
using engine::InputEvent;

// Splits "WHAT@FRAME" at its last '@'.
bool SplitAtFrame(const std::string& text, std::string& what, long long& frame) {
    const auto at = text.rfind('@');
    if (at == std::string::npos || !ParseFrame(text.substr(at + 1), frame)) return false;
    what = text.substr(0, at);
    return true;
}

bool ParseNumber(const std::string& text, float& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Whether `object` and its parents, read from the end of the path, carry the path's names.
bool EndsPath(const engine::GameObject& object, const std::string& path) {
    const engine::GameObject* at = &object;
    size_t end = path.size();
    for (;;) {
        const auto slash = path.rfind('/', end == 0 ? 0 : end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (!at || at->Name() != path.substr(begin, end - begin)) return false;
        if (slash == std::string::npos) return true;
        end = slash;
        at = at->Parent();
    }
}

engine::GameObject* FindIn(const engine::Scene& scene, const std::string& target) {
    std::vector<engine::GameObject*> stack;
    for (auto it = scene.Roots().rbegin(); it != scene.Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        if (!g || !g->IsAlive() || !g->ActiveSelf()) continue;  // nothing below an inactive object is active
        if (EndsPath(*g, target)) return g;
        for (auto it = g->Children().rbegin(); it != g->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}
}  // namespace

bool ParseFrame(const std::string& text, long long& frame) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 1) return false;
    frame = v;
    return true;
}

bool ParseTap(const std::string& text, ScriptedTap& out, std::string& error) {
    ScriptedTap tap;
    tap.given = text;
    std::string what;
    if (!SplitAtFrame(text, what, tap.frame) || what.empty()) {
        error = "--tap needs NAME@FRAME or X,Y@FRAME with a frame of 1 or more, not \"" + text + "\"";
        return false;
    }
    const auto comma = what.find(',');
    float x = 0, y = 0;
    if (comma != std::string::npos && ParseNumber(what.substr(0, comma), x) && ParseNumber(what.substr(comma + 1), y)) {
        if (x < 0 || y < 0) {
            error = "--tap needs a point on the screen, not \"" + text + "\"";
            return false;
        }
        tap.point = {x, y};
    } else {
        if (what.front() == '/' || what.back() == '/' || what.find("//") != std::string::npos) {
            error = "--tap needs an object's name or a path like Panel/Button, not \"" + what + "\"";
            return false;
        }
        tap.target = what;
    }
    out = std::move(tap);
    return true;
}

bool ParseChord(const std::string& text, ScriptedChord& out, std::string& error) {
    ScriptedChord chord;
    chord.given = text;
    std::string what;
    if (!SplitAtFrame(text, what, chord.frame) || what.empty()) {
        error = "--key needs KEY@FRAME or KEY+KEY@FRAME with a frame of 1 or more, not \"" + text + "\"";
        return false;
    }
    size_t begin = 0;
    for (;;) {
        const auto plus = what.find('+', begin);
        const std::string name = what.substr(begin, plus == std::string::npos ? std::string::npos : plus - begin);
        engine::Key key = engine::Key::None;
        if (!engine::KeyFromName(name, key)) {
            error = "--key: no key named \"" + name + "\" in \"" + text + "\" (keys: " + engine::KnownKeyNames() + ")";
            return false;
        }
        if (std::find(chord.keys.begin(), chord.keys.end(), key) != chord.keys.end()) {
            error = "--key: " + std::string(engine::KeyName(key)) + " twice in \"" + text + "\"";
            return false;
        }
        chord.keys.push_back(key);
        if (plus == std::string::npos) break;
        begin = plus + 1;
    }
    out = std::move(chord);
    return true;
}

engine::GameObject* FindLiveObject(engine::Engine& engine, const std::string& target) {
    if (engine::GameObject* g = FindIn(engine.ActiveScene(), target)) return g;
    return FindIn(engine.PersistentScene(), target);
}

ScriptedInputBackend::ScriptedInputBackend(engine::Backend& inner, engine::Engine& engine,
                                           std::vector<ScriptedTap> taps, std::vector<ScriptedChord> chords)
    : BackendWrapper(inner), _engine(engine), _taps(std::move(taps)), _chords(std::move(chords)) {}

int ScriptedInputBackend::FreeFinger() const {
    for (int finger = 0;; ++finger) {
        const bool held = std::any_of(_releases.begin(), _releases.end(), [&](const Release& r) {
            return r.event.type == InputEvent::Type::TouchUp && r.event.fingerId == finger;
        });
        if (!held) return finger;
    }
}

bool ScriptedInputBackend::Press(const ScriptedTap& tap, long long frame, std::vector<InputEvent>& out) {
    engine::Vector2 at{tap.point.x, static_cast<float>(ScreenHeight()) - tap.point.y};
    const std::string where = "frame " + std::to_string(frame) + ": --tap " + tap.given + ": ";
    if (!tap.target.empty()) {
        engine::GameObject* object = FindLiveObject(_engine, tap.target);
        if (!object) {
            _failure = where + "no active object named \"" + tap.target + "\" (see --dump-scene-at)";
            return false;
        }
        if (object->GetComponent<engine::RectTransform>()) {
            at = engine::RectTransform::Of(*object).Quad().center;
        } else if (const engine::Camera* camera = engine::Camera::Main(_engine)) {
            at = camera->WorldToScreenPoint(object->GetTransform().Position()).XY();
        } else {
            _failure = where + "no camera shows \"" + tap.target + "\"";
            return false;
        }
    }
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(ScreenWidth()) || at.y > static_cast<float>(ScreenHeight())) {
        _failure = where + "the point lies off the " + std::to_string(ScreenWidth()) + "x" +
                   std::to_string(ScreenHeight()) + " screen";
        return false;
    }
    const int finger = FreeFinger();
    out.push_back({InputEvent::Type::TouchDown, finger, at, engine::Key::None});
    _releases.push_back({frame + 1, {InputEvent::Type::TouchUp, finger, at, engine::Key::None}});
    return true;
}

bool ScriptedInputBackend::PollEvents(std::vector<InputEvent>& out) {
    const bool running = Inner().PollEvents(out);
    if (!_failure.empty()) return false;
    const long long frame = static_cast<long long>(_engine.FrameCount()) + 1;
    // Last frame's presses come up first, so a finger can go down again at once.
    for (auto it = _releases.begin(); it != _releases.end();) {
        if (it->frame > frame) {
            ++it;
            continue;
        }
        out.push_back(it->event);
        it = _releases.erase(it);
    }
    for (const ScriptedChord& chord : _chords) {
        if (chord.frame != frame) continue;
        for (const engine::Key key : chord.keys) out.push_back({InputEvent::Type::KeyDown, 0, {}, key});
        for (auto key = chord.keys.rbegin(); key != chord.keys.rend(); ++key)
            _releases.push_back({frame + 1, {InputEvent::Type::KeyUp, 0, {}, *key}});
    }
    for (const ScriptedTap& tap : _taps)
        if (tap.frame == frame && !Press(tap, frame, out)) return false;
    return running;
}

}  // namespace app
