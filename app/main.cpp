// wordgame: the desktop, headless and browser entry point. Parses the command line, finds the
// shipped content and fonts, opens the progress store and runs the game over the chosen backend.
// In the browser the page passes the command line, content and fonts are folders of its file
// system, and main hands over to the page's animation frames with its locals left standing.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "MonkeyBackend.h"
#include "Paths.h"
#include "PrintScene.h"
#include "engine/app/AddressLauncher.h"
#include "StartedClock.h"
#include "engine/app/App.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/storage/PrefStore.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/Categories.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefsDump.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/progress/Verbose.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "web/ExportedBot.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/WebAddressLauncher.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPrefStore.h"
#else
#include "platform/desktop/DesktopAddressLauncher.h"
#include "platform/headless/HeadlessBackend.h"
#include "WindowBackend.h"
#endif

using namespace app;

namespace {
int PrintPrefs(const std::string& dataDir) {
    const game::StoredPrefsReport report = game::ReportStoredPrefs(dataDir);
    std::fputs(report.out.c_str(), stdout);
    std::fputs(report.err.c_str(), stderr);
    return report.status;
}

int CheckContentFolder(const std::string& contentDir) {
    const std::vector<std::string> problems = game::CheckGameContent(contentDir);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) std::printf("content in %s is sound\n", contentDir.c_str());
    return problems.empty() ? 0 : 1;
}

// The game the command line asks for: by default a new random level game.
MyGame::LoadGameData RequestedGame(const CommandLine& cl) {
    MyGame::LoadGameData data;
    data.GameContinueType = cl.continueGame ? MyGame::GameContinueType::Continue : MyGame::GameContinueType::New;
    data.GameLevelType = cl.daily ? MyGame::GameLevelType::DailyChallenge : MyGame::GameLevelType::Level;
    data.id = cl.category;
    return data;
}

// A player who names a game on the command line goes straight into it, past the menu.
bool AsksForGame(const CommandLine& cl) { return !cl.category.empty() || cl.daily || cl.continueGame; }

// Hands the bot's touches to the engine after the real ones, as if they came from the screen.
class AutoplayBackend final : public engine::Backend {
public:
    // The bot rests while `resting` holds (after the last game of a --games run).
    AutoplayBackend(engine::Backend& inner, engine::Engine& engine, game::AutoPlayer& bot, const bool& resting)
        : _inner(inner), _engine(engine), _bot(bot), _resting(resting) {}
    const char* Name() const override { return _inner.Name(); }
    bool PollEvents(std::vector<engine::InputEvent>& out) override {
        const bool running = _inner.PollEvents(out);
        if (!_resting) _bot.Feed(_engine, out);
        return running;
    }
    int ScreenWidth() const override { return _inner.ScreenWidth(); }
    int ScreenHeight() const override { return _inner.ScreenHeight(); }
    bool IsVisible() const override { return _inner.IsVisible(); }
    bool ShowsEveryFrame() const override { return _inner.ShowsEveryFrame(); }
    void Present(const engine::DrawList& list) override { _inner.Present(list); }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        return _inner.SaveScreenshot(path, error);
    }
    void QueueAudio(const float* samples, int count, int sampleRate) override {
        _inner.QueueAudio(samples, count, sampleRate);
    }
    double Seconds() const override { return _inner.Seconds(); }

private:
    engine::Backend& _inner;
    engine::Engine& _engine;
    game::AutoPlayer& _bot;
    const bool& _resting;
};
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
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
    if (cl.printPrefs) {
        if (!UsableDataDirectory(dataDir, false, error)) {
            std::fprintf(stderr, "wordgame: %s\n", error.c_str());
            return 1;
        }
        return PrintPrefs(dataDir);
    }

    const std::string contentDir = cl.contentDir.empty() ? FindShippedFolder("content") : cl.contentDir;
    if (cl.checkContent) {
        if (contentDir.empty()) {
            std::fprintf(stderr, "wordgame: cannot find the game's content beside %s\n", ExecutableDirectory().c_str());
            return 1;
        }
        return CheckContentFolder(contentDir);
    }
    const std::string fontDir = FindShippedFolder("fonts");
    if (contentDir.empty() || fontDir.empty()) {
        std::fprintf(stderr, "wordgame: cannot find the game's %s beside %s\n", contentDir.empty() ? "content" : "fonts",
                     ExecutableDirectory().c_str());
        return 1;
    }
    if (!cl.printScene.empty())
        return PrintScene(cl.printScene, contentDir, fontDir, cl.width ? cl.width : 1080, cl.height ? cl.height : 1920);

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
#ifdef __EMSCRIPTEN__
    config.prefs = std::make_unique<platform::WebPrefStore>(dataDir);
#else
    config.prefs = std::make_unique<engine::FilePrefStore>(dataDir);
#endif
    const int width = cl.width ? cl.width : (cl.headless ? 1080 : 540);
    const int height = cl.height ? cl.height : (cl.headless ? 1920 : 960);
    config.screenWidth = width;
    config.screenHeight = height;

    std::unique_ptr<engine::Backend> backend;
    engine::Mixer mixer;
#ifndef __EMSCRIPTEN__
    app::WindowBackendPtr window;  // from the window module, which alone links SDL
#endif
#ifdef __EMSCRIPTEN__
    auto web = std::make_unique<platform::WebBackend>();
    if (!web->Init(error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        EM_ASM({ if (Module['wgFailed']) Module['wgFailed'](UTF8ToString($0)); }, error.c_str());
        return 1;
    }
    web->SetMixer(&mixer);
    platform::WebBackend& webBackend = *web;
    backend = std::move(web);
    platform::WebAddressLauncher addressLauncher;
    engine::Backend* const active = backend.get();
#else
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
    platform::DesktopAddressLauncher addressLauncher;
    engine::Backend* const active = backend ? backend.get() : window.get();
#endif

    engine::AddressLauncher::Install(&addressLauncher);
    if (cl.nowGiven) {
        engine::Backend* clockSource = active;
        config.clock = std::make_unique<StartedClock>(cl.nowTicks, [clockSource] { return clockSource->Seconds(); });
    }
    engine::Engine game(std::move(config));
    game.SetScreenSize(active->ScreenWidth(), active->ScreenHeight());
    // Known before the first scene is built: a run that never draws (headless, no screenshot)
    // has no use for glyphs made ready ahead of its frames.
    game.SetDrawEveryFrame(active->ShowsEveryFrame() || !cl.screenshot.empty());
    game.SetAudio(&mixer);
    engine::GlyphAtlas atlas;
    if (!engine::LoadFontSet(atlas, fontDir, error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
    game.SetAtlas(&atlas);

    // A run nobody watches (headless) is a run nobody hears.
    game::RegisterGameScenes(game, active->ShowsEveryFrame());
    const std::string scene = cl.scene.empty() ? game::StartupSceneName() : cl.scene;
    if (!game.HasScene(scene)) {
        std::fprintf(stderr, "wordgame: no scene named \"%s\" (see --help)\n", scene.c_str());
        return 2;
    }
    const bool contentBad = game::ContentErrorScene::LoadIfContentIsBad(game);
    if (!contentBad && !cl.category.empty()) {
        try {
            if (!game::Categories::Default()->Find(cl.category)) {
                std::fprintf(stderr, "wordgame: no category named \"%s\" (see --check-content)\n", cl.category.c_str());
                return 2;
            }
        } catch (const engine::FormatError& e) {
            std::fprintf(stderr, "wordgame: %s\n", e.what());
            return 1;
        }
    }
    game::StandInAdNetwork::Mode adsMode = game::StandInAdNetwork::Mode::Ready;
    game::StandInAdNetwork::ParseMode(cl.ads, adsMode);  // the command line checked the word
    game::StandInAdNetwork::SetMode(adsMode);
    if (cl.verbose) game::Verbose::Enable();
    // After the last game the run lingers a little, so that game's last coins land and its
    // result panel is up before the process ends; the bot taps nothing more meanwhile.
    constexpr double LAST_RESULT_LINGER = 2.0;
    long long finishedGames = 0;
    double quitAt = -1;
    bool botResting = false;
    if (cl.games > 0)
        game::LevelManager::GameResulted.Add([&finishedGames, &quitAt, &botResting, &game, &cl](bool) {
            if (++finishedGames != cl.games) return;
            quitAt = game.TimeInfo().unscaledTime + LAST_RESULT_LINGER;
            botResting = true;
        });
    if (contentBad) {
        // The error screen is up; nothing else is built from the damaged files.
    } else if (cl.scene.empty() && cl.daily && !game::ResourceManager::HasDailyQuiz()) {
        // The command line is no way round the menu's once a day.
        std::fprintf(stderr, "wordgame: today's daily quiz is already won; the menu opens\n");
        game.LoadSceneNow(scene);
    } else if (cl.scene.empty() && AsksForGame(cl)) {
        MyGame::GameManager::LoadGame(RequestedGame(cl));  // in place from the first frame on
    } else {
        MyGame::GameManager::SetLoadGameData(RequestedGame(cl));
        game::Verbose::Line("Scene \"", scene, "\" loads");
        game.LoadSceneNow(scene);
    }

    engine::LoopOptions loop;
    loop.frames = cl.frames;
    loop.screenshotPath = cl.screenshot;
#ifndef __EMSCRIPTEN__
    if (cl.headless) {
        auto* headless = static_cast<platform::HeadlessBackend*>(active);
        loop.fixedFrameTime = 1.0 / 60.0;
        if (contentBad && loop.frames < 0) loop.frames = 1;  // nobody can read the screen: report and stop
        loop.beforeFrame = [headless] { headless->AdvanceSeconds(1.0 / 60.0); };
    } else {
        loop.sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
    }
#endif
    if (cl.games > 0)
        loop.beforeFrame = [advance = loop.beforeFrame, &quitAt, &game] {
            if (advance) advance();
            if (quitAt >= 0 && game.TimeInfo().unscaledTime >= quitAt) game.RequestQuit();
        };
    game::AutoPlayer::Options botOptions;
    botOptions.seed = seed;
    botOptions.mistakeAfter = cl.mistakeAfter;
    botOptions.menu.category = cl.category;
    botOptions.menu.daily = cl.daily;
    botOptions.playThroughResults = true;
    game::AutoPlayer bot(botOptions);
    AutoplayBackend botBackend(*active, game, bot, botResting);
#ifdef __EMSCRIPTEN__
    // A page script's bot plays one game where it is started, and stops.
    game::AutoPlayer::Options pageBotOptions = botOptions;
    pageBotOptions.playThroughResults = false;
    ExportedBot::Install(game, pageBotOptions);
    loop.beforeFrame = [advance = loop.beforeFrame] {
        if (advance) advance();
        ExportedBot::BeforeFrame();
    };
    engine::FrameLoop frames(game, cl.autoplay ? static_cast<engine::Backend&>(botBackend) : *active, loop);
    platform::RunBrowserLoop(frames, webBackend);  // does not return
#endif
    app::MonkeyBackend monkey(*active, game, cl.monkeySeed);
    engine::Backend& driven = cl.monkey ? static_cast<engine::Backend&>(monkey)
                              : cl.autoplay ? static_cast<engine::Backend&>(botBackend)
                                            : *active;
    const int status = engine::RunLoop(game, driven, loop);
    game.Prefs().Save();
    if (cl.monkey) {
        if (!monkey.Failure().empty()) {
            std::fprintf(stderr, "wordgame: monkey (seed %llu): %s\n", static_cast<unsigned long long>(cl.monkeySeed),
                         monkey.Failure().c_str());
            return 3;
        }
        std::printf("monkey (seed %llu): %lld events over %llu frames, every rule held\n",
                    static_cast<unsigned long long>(cl.monkeySeed), monkey.Events(),
                    static_cast<unsigned long long>(game.FrameCount()));
    }
    return contentBad ? 1 : status;
}
