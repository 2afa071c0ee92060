// A wall clock that starts at a chosen local moment and runs on with the seconds the backend
// has seen go by (real ones in a window, the simulated frames' headless), for --now.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Function.h"

class StartedClock final : public engine::Clock {
public:
    StartedClock(int64_t startTicks, engine::Function<double()> secondsSinceStart)
        : _startTicks(startTicks), _seconds(std::move(secondsSinceStart)), _origin(_seconds()) {}
    int64_t NowTicks() const override {
        return _startTicks + static_cast<int64_t>((_seconds() - _origin) * static_cast<double>(engine::TICKS_PER_SECOND));
    }

private:
    int64_t _startTicks;
    engine::Function<double()> _seconds;
    double _origin;
};
