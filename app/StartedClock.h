// A wall clock that starts at a chosen local moment and runs on with the seconds the backend
// has seen go by (real ones in a window, the simulated frames' headless), for --now.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"

class StartedClock final : public engine::Clock {
public:
    StartedClock(int64_t startTicks, std::function<double()> secondsSinceStart)
        : _startTicks(startTicks), _seconds(std::move(secondsSinceStart)), _origin(_seconds()) {}
    int64_t NowTicks() const override {
        return _startTicks + static_cast<int64_t>((_seconds() - _origin) * static_cast<double>(engine::TICKS_PER_SECOND));
    }

private:
    int64_t _startTicks;
    std::function<double()> _seconds;
    double _origin;
};
