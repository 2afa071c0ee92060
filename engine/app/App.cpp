#include "engine/app/App.h"

#include "engine/core/Log.h"

namespace engine {

FrameLoop::FrameLoop(Engine& engine, Backend& backend, LoopOptions options)
    : _engine(engine), _backend(backend), _options(std::move(options)), _last(backend.Seconds()) {}

bool FrameLoop::Step() {
    if (_options.frames >= 0 && _frame >= _options.frames) return false;
    if (!_backend.PollEvents(_events)) return false;
    if (!_backend.IsVisible()) {
        // Nothing runs while hidden; the clock restarts on return so nothing jumps. What came
        // in meanwhile (the lost focus, the ended touches) is kept for the first frame back.
        if (_options.sleep) _options.sleep(0.05);
        _last = _backend.Seconds();
        return true;
    }
    _engine.SetScreenSize(_backend.ScreenWidth(), _backend.ScreenHeight());
    _engine.SetSoundOutput(_backend.PlaysSound());
    if (_options.beforeFrame) _options.beforeFrame();
    const double now = _backend.Seconds();
    const double delta = _options.frameTime        ? _options.frameTime()
                         : _options.fixedFrameTime > 0 ? _options.fixedFrameTime
                                                       : now - _last;
    _last = now;
    // Unwatched frames skip drawing, except the one a final screenshot shows. A quit asked
    // for before the frame (a run that ends after N games) makes this frame the last.
    const bool finalFrame = (_options.frames >= 0 && _frame + 1 == _options.frames) || _engine.QuitRequested();
    _engine.SetDrawEveryFrame(_backend.ShowsEveryFrame() ||
                              (!_options.screenshotPath.empty() && (finalFrame || _options.frames < 0)));
    _engine.Frame(delta, _events);
    _events.clear();
    if (_engine.DrawingThisFrame()) _backend.Present(_engine.LastDrawList());
    for (const std::string& path : _engine.TakeScreenshotRequests()) {
        std::string error;
        if (_backend.SaveScreenshot(path, error)) Log::Info("screenshot written to " + path);
        else Log::Error("screenshot " + path + " failed: " + error);
    }
    if (_options.afterFrame) _options.afterFrame();
    ++_frame;
    return !_engine.QuitRequested();
}

int FrameLoop::Finish() {
    if (_options.screenshotPath.empty()) return 0;
    std::string error;
    if (!_backend.SaveScreenshot(_options.screenshotPath, error)) {
        Log::Error("screenshot " + _options.screenshotPath + " failed: " + error);
        return 1;
    }
    return 0;
}

int RunLoop(Engine& engine, Backend& backend, const LoopOptions& options) {
    FrameLoop loop(engine, backend, options);
    while (loop.Step()) {
    }
    return loop.Finish();
}

}  // namespace engine
