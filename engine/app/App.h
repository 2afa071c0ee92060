// The frame loop over a backend: poll events, run one engine frame, present, fulfil screenshot
// requests. Real-time backends pace by their own clock (vsync); a fixed frame time makes the
// run deterministic. While the backend is not visible no frames run, and play resumes without
// a jump in time.
#pragma once

#include <functional>
#include <string>

#include "engine/app/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

struct LoopOptions {
    long long frames = -1;        // stop after this many frames; -1 runs until quit
    double fixedFrameTime = 0;    // > 0: every frame advances exactly this much (headless)
    std::string screenshotPath;   // written after the last frame
    std::function<void()> beforeFrame;  // e.g. a bot feeding touches
    std::function<void(double)> sleep;  // for waiting while hidden; default does nothing
};

// Returns 0, or 1 when a requested screenshot could not be written.
int RunLoop(Engine& engine, Backend& backend, const LoopOptions& options);

}  // namespace engine
