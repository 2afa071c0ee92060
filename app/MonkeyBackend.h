// The monkey: random taps, drags and keys anywhere on the screen, interface included, fed to
// the engine through the same input path a finger uses, on top of a real backend. After every
// frame it checks what must always hold: the coin balance never negative, no level ever going
// down, the engine's object count bounded. The reset shortcut (Control with R) and the
// screenshot key are never pressed: erasing progress and writing files are their job.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/app/BackendWrapper.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"

namespace app {

class MonkeyBackend final : public engine::BackendWrapper {
public:
    static constexpr size_t MAX_OBJECTS = 50000;

    MonkeyBackend(engine::Backend& inner, engine::Engine& engine, uint64_t seed)
        : BackendWrapper(inner), _engine(engine), _random(seed) {}
    // Empty while every check held; else what broke, at which frame.
    const std::string& Failure() const { return _failure; }
    long long Events() const { return _events; }

    bool PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    bool Check();
    void Feed(std::vector<engine::InputEvent>& out);
    engine::Vector2 AnyPoint();

    engine::Engine& _engine;
    engine::RandomSource _random;
    std::map<std::string, int> _levels;  // the highest level seen per key
    std::string _failure;
    bool _fingerDown = false;
    engine::Vector2 _finger;
    engine::Key _heldKey = engine::Key::None;
    long long _events = 0;
};

}  // namespace app
