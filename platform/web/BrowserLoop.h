// Runs a frame loop on the browser's animation frames (requestAnimationFrame), paused while the
// page is hidden, and keeps the page's own frame timing: the interval between frames and the
// time each frame's work took, which a page script reads through wg_frame_stats, and the slowest
// frames by phase (wg_frame_report).
#pragma once

#include "engine/app/App.h"
#include "platform/web/WebBackend.h"

namespace platform {

// Hands control to the browser and does not return; `engine`, `loop` and `backend` must live for
// ever (locals of main do: the browser never unwinds main's stack).
void RunBrowserLoop(engine::Engine& engine, engine::FrameLoop& loop, WebBackend& backend);

}  // namespace platform
