#include "MonkeyBackend.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PrefStore.h"

namespace app {
namespace {
using engine::InputEvent;
using engine::Key;

size_t CountObjects(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> stack;
    for (const auto& root : scene.Roots()) stack.push_back(root.get());
    size_t n = 0;
    while (!stack.empty()) {
        const engine::GameObject* g = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& child : g->Children()) stack.push_back(child.get());
    }
    return n;
}

// Every key but the reset chord's and the screenshot's.
Key AnyKey(engine::RandomSource& random) {
    for (;;) {
        const auto k = static_cast<Key>(random.Range(1, static_cast<int>(Key::Count)));
        if (k != Key::C && k != Key::R && k != Key::LeftControl && k != Key::RightControl) return k;
    }
}
}  // namespace

engine::Vector2 MonkeyBackend::AnyPoint() {
    return {_random.Range(0.0f, static_cast<float>(ScreenWidth())), _random.Range(0.0f, static_cast<float>(ScreenHeight()))};
}

bool MonkeyBackend::Check() {
    const engine::PrefStore& prefs = _engine.Prefs();
    const std::string frame = "frame " + std::to_string(_engine.FrameCount()) + ": ";
    if (const int coins = prefs.GetInt("Coins", 0); coins < 0) {
        _failure = frame + "the coin balance is " + std::to_string(coins);
        return false;
    }
    for (const auto& [key, value] : prefs.Dump()) {
        if (key.rfind("Level_", 0) != 0) continue;
        const int level = prefs.GetInt(key, 1);
        auto [it, inserted] = _levels.emplace(key, level);
        if (!inserted && level < it->second) {
            _failure = frame + key + " went down from " + std::to_string(it->second) + " to " + std::to_string(level);
            return false;
        }
        it->second = std::max(it->second, level);
    }
    const size_t objects = CountObjects(_engine.ActiveScene()) + CountObjects(_engine.PersistentScene());
    if (objects > MAX_OBJECTS) {
        _failure = frame + std::to_string(objects) + " objects, over " + std::to_string(MAX_OBJECTS);
        return false;
    }
    return true;
}

void MonkeyBackend::Feed(std::vector<InputEvent>& out) {
    const auto add = [&](InputEvent e) {
        out.push_back(e);
        ++_events;
    };
    if (_heldKey != Key::None) {
        add({InputEvent::Type::KeyUp, 0, {}, _heldKey});
        _heldKey = Key::None;
    }
    const float roll = _random.Value();
    if (_fingerDown) {
        if (roll < 0.35f) {  // a drag: short steps, now and then a long one
            const float reach = _random.Value() < 0.1f ? 400.0f : 40.0f;
            _finger.x = std::clamp(_finger.x + _random.Range(-reach, reach), 0.0f, static_cast<float>(ScreenWidth()));
            _finger.y = std::clamp(_finger.y + _random.Range(-reach, reach), 0.0f, static_cast<float>(ScreenHeight()));
            add({InputEvent::Type::TouchMove, 0, _finger, Key::None});
        } else if (roll < 0.75f) {
            add({_random.Value() < 0.05f ? InputEvent::Type::TouchCancel : InputEvent::Type::TouchUp, 0, _finger, Key::None});
            _fingerDown = false;
        }
    } else if (roll < 0.3f) {
        _finger = AnyPoint();
        add({InputEvent::Type::TouchDown, 0, _finger, Key::None});
        _fingerDown = true;
    }
    if (_random.Value() < 0.02f) {
        _heldKey = AnyKey(_random);
        add({InputEvent::Type::KeyDown, 0, {}, _heldKey});
    }
}

bool MonkeyBackend::PollEvents(std::vector<InputEvent>& out) {
    const bool running = Inner().PollEvents(out);
    if (!_failure.empty() || !Check()) return false;  // stop at the first broken rule
    Feed(out);
    return running;
}

}  // namespace app
