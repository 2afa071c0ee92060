// The deterministic harness: an engine with a fixed frame time, a seed, a fake wall clock that
// moves with the frames, an in-memory preference store and a captured log. Tests and
// benchmarks drive whole scenes through it, and touches go through the same input path a
// finger's do. Does not draw pixels by itself (see Rasterizer for screenshots).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

struct HarnessOptions {
    uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string contentDir;  // empty: the build tree's content folder when known
    DateTime now{2024, 3, 3, 9, 5, 7};
    std::unique_ptr<PrefStore> prefs;  // default: in memory
    bool quietLog = true;
    // Off: lines are not recorded (recording allocates), as the quiet executable would not.
    bool captureLog = true;
    bool loadFonts = true;  // the game's fonts from the build tree, for text
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& GetEngine() { return *_engine; }
    FakeClock& Clock() { return *_clock; }
    PrefStore& Prefs() { return _engine->Prefs(); }
    Mixer& Audio() { return _mixer; }
    GlyphAtlas& Atlas() { return _atlas; }
    const LogCapture& LogLines() const { return _log; }
    LogCapture& LogLines() { return _log; }
    double FrameTime() const { return _frameTime; }
    void SetFrameTime(double t) { _frameTime = t; }

    // Runs frames; the wall clock advances by the unscaled frame time.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the predicate holds or the frame budget runs out; returns whether it held.
    template <class F>
    bool StepUntil(F&& predicate, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }

    // Input for the next frame. Screen positions: pixels, bottom-left origin.
    void TouchDown(Vector2 screen, int finger = 0);
    void TouchMove(Vector2 screen, int finger = 0);
    void TouchUp(Vector2 screen, int finger = 0);
    // Down in the next frame, up in the one after (two frames stepped).
    void Tap(Vector2 screen, int finger = 0);
    void Push(const InputEvent& e) { _events.push_back(e); }
    void KeyDown(Key k);
    void KeyUp(Key k);
    // Down for one frame, then up (two frames stepped).
    void PressKey(Key k);

    static std::string DefaultContentDir();
    static std::string DefaultFontDir();

private:
    LogCapture _log;
    Mixer _mixer;
    GlyphAtlas _atlas;
    FakeClock* _clock = nullptr;
    std::unique_ptr<Engine> _engine;
    double _frameTime;
    std::vector<InputEvent> _events;
    std::vector<InputEvent> _frameEvents;  // the frame's own, so both keep their capacity
};

}  // namespace engine
