#include "engine/app/App.h"

#include "engine/core/Log.h"

namespace engine {

int RunLoop(Engine& engine, Backend& backend, const LoopOptions& options) {
    std::vector<InputEvent> events;
    double last = backend.Seconds();
    int status = 0;
    for (long long frame = 0; options.frames < 0 || frame < options.frames;) {
        events.clear();
        if (!backend.PollEvents(events)) break;
        if (!backend.IsVisible()) {
            // Nothing runs while hidden; the clock restarts on return so nothing jumps.
            if (options.sleep) options.sleep(0.05);
            last = backend.Seconds();
            continue;
        }
        engine.SetScreenSize(backend.ScreenWidth(), backend.ScreenHeight());
        if (options.beforeFrame) options.beforeFrame();
        const double now = backend.Seconds();
        const double delta = options.fixedFrameTime > 0 ? options.fixedFrameTime : now - last;
        last = now;
        // Unwatched frames skip drawing, except the one a final screenshot shows. A quit asked
        // for before the frame (a run that ends after N games) makes this frame the last.
        const bool finalFrame = (options.frames >= 0 && frame + 1 == options.frames) || engine.QuitRequested();
        engine.SetDrawEveryFrame(backend.ShowsEveryFrame() ||
                                 (!options.screenshotPath.empty() && (finalFrame || options.frames < 0)));
        engine.Frame(delta, events);
        if (engine.DrawingThisFrame()) backend.Present(engine.LastDrawList());
        for (const std::string& path : engine.TakeScreenshotRequests()) {
            std::string error;
            if (backend.SaveScreenshot(path, error)) Log::Info("screenshot written to " + path);
            else Log::Error("screenshot " + path + " failed: " + error);
        }
        ++frame;
        if (engine.QuitRequested()) break;
    }
    if (!options.screenshotPath.empty()) {
        std::string error;
        if (!backend.SaveScreenshot(options.screenshotPath, error)) {
            Log::Error("screenshot " + options.screenshotPath + " failed: " + error);
            status = 1;
        }
    }
    return status;
}

}  // namespace engine
