// Runs a frame loop on the browser's animation frames (requestAnimationFrame), paused while the
// page is hidden, and keeps the page's own frame timing: the interval between frames and the
// time each frame's work took, which a page script reads through wg_frame_stats, and the slowest
// frames by phase (wg_frame_report).
#pragma once

#include "engine/app/App.h"
#include "platform/web/WebBackend.h"

namespace platform {

// Hands the loop to the browser's animation frames and returns; `engine`, `loop` and `backend`
// must live as long as the page (not on main's stack: main returns right after).
void RunBrowserLoop(engine::Engine& engine, engine::FrameLoop& loop, WebBackend& backend);

}  // namespace platform
