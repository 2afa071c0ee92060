#include "testsupport/Harness.h"

#include <cstdlib>

#include "engine/render/FontSet.h"

namespace engine {

std::string Harness::DefaultContentDir() {
    if (const char* dir = std::getenv("WG_CONTENT_DIR")) return dir;
    if (const char* bin = std::getenv("WG_BINARY_DIR")) return std::string(bin) + "/content";
#ifdef WG_BINARY_DIR
    return std::string(WG_BINARY_DIR) + "/content";
#else
    return "content";
#endif
}

std::string Harness::DefaultFontDir() {
    if (const char* dir = std::getenv("WG_FONT_DIR")) return dir;
    if (const char* bin = std::getenv("WG_BINARY_DIR")) return std::string(bin) + "/fonts";
#ifdef WG_BINARY_DIR
    return std::string(WG_BINARY_DIR) + "/fonts";
#else
    return "fonts";
#endif
}

Harness::Harness(HarnessOptions options) : _log(options.captureLog), _frameTime(options.frameTime) {
    Log::SetQuiet(options.quietLog);
    auto clock = std::make_unique<FakeClock>(options.now.ToTicks());
    _clock = clock.get();
    EngineConfig config;
    config.seed = options.seed;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    config.clock = std::move(clock);
    config.prefs = std::move(options.prefs);
    _engine = std::make_unique<Engine>(std::move(config));
    _engine->SetAudio(&_mixer);
    if (options.loadFonts) {
        std::string error;
        if (LoadFontSet(_atlas, DefaultFontDir(), error)) _engine->SetAtlas(&_atlas);
        else Log::Error("harness: " + error);
    }
}

Harness::~Harness() {
    _engine.reset();
    Log::SetQuiet(false);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock->AdvanceSeconds(_frameTime);
        _frameEvents.swap(_events);
        _events.clear();
        _engine->Frame(_frameTime, _frameEvents);
    }
}

void Harness::StepSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / _frameTime + 0.5);
    Step(frames < 1 ? 1 : frames);
}

void Harness::TouchDown(Vector2 p, int finger) {
    _events.push_back({InputEvent::Type::TouchDown, finger, p, Key::None});
}
void Harness::TouchMove(Vector2 p, int finger) {
    _events.push_back({InputEvent::Type::TouchMove, finger, p, Key::None});
}
void Harness::TouchUp(Vector2 p, int finger) {
    _events.push_back({InputEvent::Type::TouchUp, finger, p, Key::None});
}
void Harness::Tap(Vector2 p, int finger) {
    TouchDown(p, finger);
    Step();
    TouchUp(p, finger);
    Step();
}
void Harness::KeyDown(Key k) { _events.push_back({InputEvent::Type::KeyDown, 0, {}, k}); }
void Harness::KeyUp(Key k) { _events.push_back({InputEvent::Type::KeyUp, 0, {}, k}); }
void Harness::PressKey(Key k) {
    KeyDown(k);
    Step();
    KeyUp(k);
    Step();
}

}  // namespace engine
