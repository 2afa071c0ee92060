// wordgame: the desktop, headless and browser entry point. Parses the command line, finds the
// shipped content and fonts, opens the progress store and runs the game over the chosen backend.
// In the browser the page passes the command line, content and fonts are folders of its file
// system, and main hands over to the page's animation frames, with what they use on the heap.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AudioCapture.h"
#include "CommandLine.h"
#include "InputChain.h"
#include "Paths.h"
#include "PrintScene.h"
#include "ProgressTools.h"
#include "RecordedLaunch.h"
#include "engine/app/AddressLauncher.h"
#include "engine/app/Sharer.h"
#include "StartedClock.h"
#include "Tools.h"
#include "engine/app/App.h"
#include "engine/app/Haptics.h"
#include "engine/app/Installer.h"
#include "engine/audio/Mixer.h"
#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/storage/PrefStore.h"
#include "game/Game.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "web/ExportedBot.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebAddressLauncher.h"
#include "platform/web/WebSharer.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebInstaller.h"
#include "platform/web/WebPrefStore.h"
#else
#include "platform/desktop/DesktopAddressLauncher.h"
#include "platform/headless/HeadlessBackend.h"
#include "WindowBackend.h"
#endif

using namespace app;

namespace {
// What the game's frames use once main has started them. In the browser main returns while the
// page's animation frames go on, and its stack unwinds (WebAssembly exceptions run every
// destructor on the way): there this lives on the heap for the life of the page. On the desktop
// it ends with main, in the reverse order of these lines.
struct Running {
    CommandLine cl;
    std::unique_ptr<engine::Backend> backend;
    engine::Mixer mixer;
#ifdef __EMSCRIPTEN__
    platform::WebAddressLauncher addressLauncher;
    platform::WebHaptics haptics;
    platform::WebSharer sharer;
    platform::WebInstaller installer;
#else
    app::WindowBackendPtr window;  // from the window module, which alone links SDL
    platform::DesktopAddressLauncher addressLauncher;
    std::optional<engine::ClipboardSharer> sharer;
#endif
    RunClock clocks;
    std::optional<engine::Engine> engine;
    engine::GlyphAtlas atlas;
    std::optional<game::Game> game;
#ifdef __EMSCRIPTEN__
    std::optional<engine::FrameLoop> frames;
    // What main leaves for the page's start after it (OpenOnPage).
    engine::EngineConfig config;
    std::string fontDir;
    uint64_t seed = 0;
#endif
};

// The engine over `active`, its fonts and the game, as every backend's run builds them; null
// with `error` when the fonts cannot be read. `recorded`: the run's clock is recorded or replayed.
game::Game* BuildGame(Running& run, engine::Backend& active, engine::EngineConfig config, const std::string& fontDir,
                      uint64_t seed, [[maybe_unused]] bool recorded, std::string& error) {
    const CommandLine& cl = run.cl;
    engine::AddressLauncher::Install(&run.addressLauncher);
#ifdef __EMSCRIPTEN__
    engine::Sharer::Install(&run.sharer);
#else
    engine::Sharer::Install(&run.sharer.emplace(active));
#endif
    RunClock& clocks = run.clocks;
    if (cl.nowGiven) {
        engine::Backend* clockSource = &active;
        clocks.wall = std::make_unique<StartedClock>(cl.nowTicks, [clockSource] { return clockSource->Seconds(); });
    }
#ifdef __EMSCRIPTEN__
    config.clock = std::move(clocks.wall);  // a page's run is never recorded nor replayed
#else
    config.clock = EngineClock(recorded, clocks);
#endif
    engine::Engine& game = run.engine.emplace(std::move(config));
    // Known before the first scene is built: a run that never draws (headless, no screenshot)
    // has no use for glyphs made ready ahead of its frames.
    game.SetDrawEveryFrame(active.ShowsEveryFrame() || !cl.screenshot.empty());
    game.SetAudio(&run.mixer);
    if (!engine::LoadFontSet(run.atlas, fontDir, error)) return nullptr;
    game.SetAtlas(&run.atlas);

    // A run nobody watches (headless) is a run nobody hears, unless its sound is captured.
    game::GameLaunch launch = LaunchOf(cl, seed, active.ShowsEveryFrame() || !cl.captureAudio.empty());
#ifdef __EMSCRIPTEN__
    launch.prefersReducedMotion = platform::PagePrefersReducedMotion();
    launch.prefersMoreContrast = platform::PagePrefersMoreContrast();
#endif
    return &run.game.emplace(game, launch);
}

#ifdef __EMSCRIPTEN__
// The page's start after main, each step a task of its own, so that a slow phone's page is never
// held up by one long task: the drawing context; its program and the input; the progress store,
// the engine and the game; then the game's own start, a piece per animation frame behind the
// loading cover.
void ReadyOnPage(void* arg);
void BuildOnPage(void* arg);

void PageFailed(const std::string& error) {
    std::fprintf(stderr, "wordgame: %s\n", error.c_str());
    EM_ASM({ if (Module['wgFailed']) Module['wgFailed'](UTF8ToString($0)); }, error.c_str());
}

void OpenOnPage(void* arg) {
    Running& run = *static_cast<Running*>(arg);
    std::string error;
    auto web = std::make_unique<platform::WebBackend>();
    if (!web->Open(error)) return PageFailed(error);
    run.backend = std::move(web);
    platform::CallSoon(ReadyOnPage, &run);
}

void ReadyOnPage(void* arg) {
    Running& run = *static_cast<Running*>(arg);
    auto& web = static_cast<platform::WebBackend&>(*run.backend);
    std::string error;
    if (!web.Init(error)) return PageFailed(error);
    web.SetMixer(&run.mixer);
    engine::Haptics::Install(&run.haptics);
    engine::Installer::SetCurrent(&run.installer);
    platform::CallSoon(BuildOnPage, &run);
}

void BuildOnPage(void* arg) {
    Running& run = *static_cast<Running*>(arg);
    const CommandLine& cl = run.cl;
    auto& page = static_cast<platform::WebBackend&>(*run.backend);
    std::string error;
    run.config.prefs = std::make_unique<platform::WebPrefStore>(run.config.dataDir);
    game::Game* const built = BuildGame(run, page, std::move(run.config), run.fontDir, run.seed, false, error);
    if (!built) return PageFailed(error);  // fonts missing: said on the page, not left loading
    game::Game& wordGame = *built;
    engine::Engine& game = *run.engine;
    game.SetScreenSize(page.ScreenWidth(), page.ScreenHeight());
    engine::LoopOptions loop;
    loop.frames = cl.frames;
    loop.screenshotPath = cl.screenshot;
    loop.beforeFrame = [&wordGame] { wordGame.BeforeFrame(); };
    ExportedBot::Install(wordGame);
    engine::FrameLoop& frames = run.frames.emplace(game, cl.autoplay ? wordGame.Autoplay(page) : page, std::move(loop));
    // The start-up scene loads without warming its text ahead, the run's panels' with it (one long
    // task): its screen warms that in frames of its own. The first frame draws again.
    game.SetDrawEveryFrame(false);
    platform::RunBrowserLoop(game, frames, page, [&wordGame] {
        game::LaunchResult started;
        if (!wordGame.StartPiece(started)) return platform::StartPiece::More;
        if (!started.message.empty()) std::fprintf(stderr, "wordgame: %s\n", started.message.c_str());
        return started.status >= 0 ? platform::StartPiece::Failed : platform::StartPiece::Done;
    });
}
#endif
}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    Running& run = *new Running;  // never freed: the page's game lives as long as the page
#else
    Running run;
#endif
    CommandLine& cl = run.cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "wordgame: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (cl.help || cl.version) {
        std::fputs(cl.help ? UsageText() : VersionText(), stdout);
        return 0;
    }
    const std::string dataDir = cl.dataDir.empty() ? DefaultDataDirectory() : cl.dataDir;
    std::string contentDir, fontDir;
    if (const int status = RunTool(cl, dataDir, contentDir, fontDir); status >= 0) return status;
#ifndef __EMSCRIPTEN__
    InputRecord replay;
    if (!cl.replay.empty()) {
        if (!ReadInputRecord(cl.replay, replay, error)) {
            std::fprintf(stderr, "wordgame: %s\n", error.c_str());
            return 1;
        }
        TakeRecordedLaunch(replay, cl);
    }
    RecordFile recordFile;
    if (!cl.record.empty() && !recordFile.Open(cl.record, error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
#endif

    // A folder the game cannot use is said at once, not found out at the first save.
    if (!UsableDataDirectory(dataDir, true, error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
    engine::EngineConfig config;
    const uint64_t seed = cl.seedGiven ? cl.seed
                                       : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.seed = seed;
    config.contentDir = contentDir;
    config.dataDir = dataDir;
#ifndef __EMSCRIPTEN__  // the page reads its store in a later task (BuildOnPage)
    if (!cl.replay.empty()) {
        config.prefs = ReplayPrefs(cl.dataDir, replay, error);
        if (!config.prefs) {
            std::fprintf(stderr, "wordgame: %s\n", error.c_str());
            return 1;
        }
    } else {
        config.prefs = std::make_unique<engine::FilePrefStore>(dataDir);
    }
#endif
    const int width = cl.width ? cl.width : (cl.headless ? 1080 : 540);
    const int height = cl.height ? cl.height : (cl.headless ? 1920 : 960);
    config.screenWidth = width;
    config.screenHeight = height;

#ifdef __EMSCRIPTEN__
    run.config = std::move(config);
    run.fontDir = fontDir;
    run.seed = seed;
    platform::CallSoon(OpenOnPage, &run);  // the page's start goes on in tasks of its own
    return 0;
#else
    std::unique_ptr<engine::Backend>& backend = run.backend;
    engine::Mixer& mixer = run.mixer;
    app::WindowBackendPtr& window = run.window;
    if (cl.headless) {
        backend = std::make_unique<platform::HeadlessBackend>(width, height);
    } else {
        window = app::OpenWindowBackend(width, height, mixer, error);
        if (!window) {
            std::fprintf(stderr, "wordgame: cannot open a window (%s); run with --headless to play without one\n",
                         error.c_str());
            return 1;
        }
    }
    engine::Backend* const active = backend ? backend.get() : window.get();
    game::Game* const built =
        BuildGame(run, *active, std::move(config), fontDir, seed, recordFile.Get() || !cl.replay.empty(), error);
    if (!built) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
    game::Game& wordGame = *built;
    engine::Engine& game = *run.engine;
    RunClock& clocks = run.clocks;
    InputChain input(cl, *active, game, wordGame, clocks, replay, recordFile.Get());
    engine::Backend& driven = input.Driven();
    game.SetScreenSize(driven.ScreenWidth(), driven.ScreenHeight());
    input.Begin(seed);
    const game::LaunchResult started = wordGame.Start();
    if (!started.message.empty()) std::fprintf(stderr, "wordgame: %s\n", started.message.c_str());
    if (started.status >= 0) return started.status;
    const bool contentBad = wordGame.ContentIsBad();

    engine::LoopOptions loop;
    loop.frames = cl.frames;
    loop.screenshotPath = cl.screenshot;
    app::AudioCapture capture;
    if (cl.headless) {
        auto* headless = static_cast<platform::HeadlessBackend*>(active);
        loop.fixedFrameTime = 1.0 / 60.0;
        if (contentBad && loop.frames < 0) loop.frames = 1;  // nobody can read the screen: report and stop
        loop.beforeFrame = [headless] { headless->AdvanceSeconds(1.0 / 60.0); };
        if (!cl.captureAudio.empty()) {
            if (!capture.Open(cl.captureAudio, error)) {
                std::fprintf(stderr, "wordgame: %s\n", error.c_str());
                return 1;
            }
            // The sound the last frame started, one frame's worth of samples before the next.
            loop.beforeFrame = [advance = loop.beforeFrame, &capture, &mixer] {
                capture.Pull(mixer, engine::AUDIO_SAMPLE_RATE / 60);
                advance();
            };
        }
    } else {
        loop.sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
    }
    loop.beforeFrame = [advance = loop.beforeFrame, &input, &wordGame] {
        if (advance) advance();
        input.BeforeFrame();
        wordGame.BeforeFrame();
    };
    input.Wire(loop);
    const int status = engine::RunLoop(game, driven, loop);
    game.Prefs().Save();
    if (!cl.captureAudio.empty()) {
        if (!capture.Close()) {
            std::fprintf(stderr, "wordgame: writing %s failed\n", cl.captureAudio.c_str());
            return 1;
        }
        std::printf("%s\n", capture.Summary().c_str());
    }
    for (const std::string& line : input.Unreached()) std::fprintf(stderr, "wordgame: %s\n", line.c_str());
    if (!input.ScriptFailure().empty()) {
        std::fprintf(stderr, "wordgame: %s\n", input.ScriptFailure().c_str());
        return 2;
    }
    const game::MonkeyBackend& monkey = input.Monkey();
    if (cl.monkey && !contentBad) {  // no game was played: the error screen says why
        if (!monkey.Failure().empty()) {
            std::fprintf(stderr, "wordgame: monkey (seed %llu): %s\n", static_cast<unsigned long long>(cl.monkeySeed),
                         monkey.Failure().c_str());
            return 3;
        }
        std::printf("monkey (seed %llu): %lld events over %llu frames, %d games ended, %d levels and %d quizzes won, "
                    "every rule held\n",
                    static_cast<unsigned long long>(cl.monkeySeed), monkey.Events(),
                    static_cast<unsigned long long>(game.FrameCount()), monkey.GamesEnded(), monkey.LevelsWon(),
                    monkey.QuizzesWon());
    }
    return contentBad ? 1 : status;
#endif
}
