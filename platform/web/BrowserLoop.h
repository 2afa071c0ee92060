// Runs a frame loop on the browser's animation frames (requestAnimationFrame), paused while the
// page is hidden, and keeps the page's own frame timing: the interval between frames and the
// time each frame's work took, which a page script reads through wg_frame_stats, and the slowest
// frames by phase (wg_frame_report).
#pragma once

#include "engine/app/App.h"
#include "engine/core/Function.h"
#include "platform/web/WebBackend.h"

namespace platform {

// What is left of the start before the first frame, a piece per animation frame: the page returns
// to the browser between pieces. A piece answers whether more are to come, or the start is over,
// or the start failed (the loop then never runs).
enum class StartPiece { More, Done, Failed };
using StartPieces = engine::Function<StartPiece()>;

// Hands the loop to the browser's animation frames and returns; `engine`, `loop` and `backend`
// must live as long as the page (not on main's stack: main returns right after). `start`, when
// given, runs first, behind the page's loading cover.
void RunBrowserLoop(engine::Engine& engine, engine::FrameLoop& loop, WebBackend& backend, StartPieces start = {});

// While the page is hidden or covered, no animation frames run the loop.
void PauseBrowserLoop();
void ResumeBrowserLoop();

// Runs `task(arg)` in a task of its own, after the browser has had its turn.
void CallSoon(void (*task)(void*), void* arg);

}  // namespace platform
