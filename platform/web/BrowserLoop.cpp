#include "platform/web/BrowserLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/WorstFrames.h"

extern "C" {
void wg_frames_run(void (*tick)(void*));
void wg_frames_pause();
void wg_frames_resume();
void wg_frames_stop();
void wg_call_soon(void (*task)(void*), void* arg);
}

namespace platform {

namespace {

constexpr size_t MAX_SAMPLES = 1 << 16;  // about 18 minutes at 60 Hz; later frames go unmeasured

struct LoopState {
    engine::Engine* engine = nullptr;
    engine::FrameLoop* loop = nullptr;
    WebBackend* backend = nullptr;
    StartPieces start;
    double lastStart = 0;
    std::vector<float> intervals, work;  // milliseconds
    engine::WorstFrames worst{8};
    int sceneLoads = 0;
    std::string report;
};

double Now() { return emscripten_get_now(); }

LoopState& State() {
    static LoopState state;
    return state;
}

// One piece of the start a frame; false while the start goes on (or has failed).
bool Started(LoopState& s) {
    if (!s.start) return true;
    switch (s.start()) {
    case StartPiece::More:
        return false;
    case StartPiece::Failed:
        wg_frames_stop();
        return false;
    case StartPiece::Done:
        break;
    }
    s.start = nullptr;
    s.loop->RestartClock();  // the start's frames are no game time
    return false;
}

void Tick(void*) {
    LoopState& s = State();
    if (!Started(s)) return;
    const double start = emscripten_get_now();
    if (s.backend->TakeResumed()) {
        // Back from hidden: the time away is neither game time nor a frame interval.
        s.loop->RestartClock();
        s.lastStart = 0;
    }
    if (s.lastStart > 0 && s.intervals.size() < MAX_SAMPLES) s.intervals.push_back(static_cast<float>(start - s.lastStart));
    s.lastStart = start;
    const uint64_t before = s.engine->FrameCount();
    const bool more = s.loop->Step();
    const double work = emscripten_get_now() - start;
    if (s.work.size() < MAX_SAMPLES) s.work.push_back(static_cast<float>(work));
    // A step that ran no engine frame (hidden, sideways) has no phases of its own.
    const engine::FramePhases none;
    const engine::FramePhases& phases = s.engine->FrameCount() != before ? s.engine->LastFramePhases() : none;
    if (phases.sceneLoaded) ++s.sceneLoads;
    s.worst.Add(s.work.size(), work, phases, s.engine->ActiveScene().Name());
    if (!more) {
        wg_frames_stop();
        s.loop->Finish();
    }
}

float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

float Worst(const std::vector<float>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

void RunBrowserLoop(engine::Engine& engine, engine::FrameLoop& loop, WebBackend& backend, StartPieces start) {
    LoopState& s = State();
    s.start = std::move(start);
    s.engine = &engine;
    engine.SetPhaseClock(Now);
    engine.SetFreeUnloadedGradually(true);
    s.loop = &loop;
    s.backend = &backend;
    s.intervals.reserve(MAX_SAMPLES);
    s.work.reserve(MAX_SAMPLES);
    // Returns at once: main returns after it, and the page's animation frames run the loop.
    wg_frames_run(Tick);
}

void PauseBrowserLoop() { wg_frames_pause(); }

void ResumeBrowserLoop() { wg_frames_resume(); }

void CallSoon(void (*task)(void*), void* arg) { wg_call_soon(task, arg); }

}  // namespace platform

// Frames measured since the last reset, then the median and worst interval between frames and
// the median and worst work per frame, in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_frame_stats(double* out) {
    const platform::LoopState& s = platform::State();
    out[0] = static_cast<double>(s.work.size());
    out[1] = platform::Median(s.intervals);
    out[2] = platform::Worst(s.intervals);
    out[3] = platform::Median(s.work);
    out[4] = platform::Worst(s.work);
}

extern "C" EMSCRIPTEN_KEEPALIVE void wg_frame_stats_reset() {
    platform::LoopState& s = platform::State();
    s.intervals.clear();
    s.work.clear();
    s.worst.Clear();
    s.sceneLoads = 0;
    s.lastStart = 0;
}

// Frames since the last reset whose work took longer than `ms`.
extern "C" EMSCRIPTEN_KEEPALIVE int wg_frame_count_over(double ms) {
    const auto& work = platform::State().work;
    return static_cast<int>(std::count_if(work.begin(), work.end(), [ms](float w) { return w > ms; }));
}

// Scenes loaded since the last reset.
extern "C" EMSCRIPTEN_KEEPALIVE int wg_frame_scene_loads() { return platform::State().sceneLoads; }

// The slowest frames since the last reset, one line each with what their phases took (ms).
extern "C" EMSCRIPTEN_KEEPALIVE const char* wg_frame_report() {
    platform::LoopState& s = platform::State();
    s.report = s.worst.Text();
    return s.report.c_str();
}
