// --record and --replay over a real backend. The recorder, outermost of the input wrappers,
// writes what the engine got each frame (the player's touches and keys, the bot's, the
// scripted ones); the replayer hands the engine a record's events frame for frame instead of
// the backend's own, with each frame's recorded duration, wall clock and screen, and ends the
// run after the record's last frame.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "InputRecord.h"
#include "engine/app/BackendWrapper.h"
#include "engine/core/Clock.h"

namespace engine {
class Engine;
}

namespace app {

// The wall clock of a recorded or replayed run: read once before each frame, so a frame
// reads one time throughout, as the record keeps it.
class FrameClock final : public engine::Clock {
public:
    int64_t NowTicks() const override { return _ticks; }
    void Set(int64_t ticks) { _ticks = ticks; }

private:
    int64_t _ticks = 0;
};

class RecordingBackend final : public engine::BackendWrapper {
public:
    RecordingBackend(engine::Backend& inner, engine::Engine& engine, std::FILE* file)
        : BackendWrapper(inner), _engine(engine), _file(file) {}
    // Before the first frame: what the run started with.
    void Begin(const InputRecord& head);
    // After each frame that ran: writes it with the clock it read.
    void FrameRan(int64_t clock);

    bool PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    engine::Engine& _engine;
    std::FILE* _file;
    RecordedFrame _frame;  // what the next frame gets
    int _width = 0, _height = 0;  // the screen as last written
};

// The wall clock of a run and, when it is recorded or replayed, the frame clock in front of it.
struct RunClock {
    std::unique_ptr<engine::Clock> wall;  // null: the system clock
    FrameClock* frame = nullptr;          // owned by the engine
};
// The clock the engine is to read: a frame clock for a `framed` run, else the wall clock.
std::unique_ptr<engine::Clock> EngineClock(bool framed, RunClock& clocks);

class ReplayBackend final : public engine::BackendWrapper {
public:
    ReplayBackend(engine::Backend& inner, const engine::Engine& engine, const InputRecord& record)
        : BackendWrapper(inner), _engine(engine), _record(record) {}
    // The frame about to run, as recorded (the last one once the record is spent).
    const RecordedFrame& Next() const;

    bool PollEvents(std::vector<engine::InputEvent>& out) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

private:
    const engine::Engine& _engine;
    const InputRecord& _record;
    std::vector<engine::InputEvent> _ignored;  // the backend's own input while a record plays
};

}  // namespace app
