// The frame loop over a backend: poll events, run one engine frame, present, fulfil screenshot
// requests. Real-time backends pace by their own clock (vsync); a fixed frame time makes the
// run deterministic. While the backend is not visible no frames run, and play resumes without
// a jump in time. RunLoop owns the loop; a host that calls back once per display frame (a
// browser) drives a FrameLoop one step at a time instead.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/Engine.h"
#include "engine/core/Function.h"

namespace engine {

struct LoopOptions {
    long long frames = -1;        // stop after this many frames; -1 runs until quit
    double fixedFrameTime = 0;    // > 0: every frame advances exactly this much (headless)
    std::string screenshotPath;   // written after the last frame
    Function<void()> beforeFrame;  // e.g. a bot feeding touches
    Function<void()> afterFrame;   // once the frame ran and was presented (a recorder, a dump)
    // When set, each frame lasts what it returns, before fixedFrameTime and the backend's clock
    // (a replay gives every frame the time it had when it was recorded).
    Function<double()> frameTime;
    Function<void(double)> sleep;  // for waiting while hidden; default does nothing
};

class FrameLoop {
public:
    FrameLoop(Engine& engine, Backend& backend, LoopOptions options);
    // Polls and, when visible, runs and presents one frame. False once the loop is over: the
    // player quit, the game asked to, or the frame budget is spent.
    bool Step();
    // The next frame's time starts now (after a pause the host itself imposed).
    void RestartClock() { _last = _backend.Seconds(); }
    // Writes the requested final screenshot. Returns 0, or 1 when it could not be written.
    int Finish();

private:
    Engine& _engine;
    Backend& _backend;
    LoopOptions _options;
    std::vector<InputEvent> _events;
    double _last = 0;
    long long _frame = 0;
};

// Returns 0, or 1 when a requested screenshot could not be written.
int RunLoop(Engine& engine, Backend& backend, const LoopOptions& options);

}  // namespace engine
