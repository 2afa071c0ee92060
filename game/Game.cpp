#include "game/Game.h"

#include <memory>

#include "engine/app/BackendWrapper.h"
#include "engine/app/Engine.h"
#include "engine/app/Haptics.h"
#include "engine/core/Errors.h"
#include "engine/storage/PrefStore.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/content/Categories.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"
#include "game/progress/Verbose.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/records/ProgressCode.h"
#include "game/records/Statistics.h"
#include "game/settings/Settings.h"

namespace game {

namespace {

// The player's unchosen settings follow the platform; the command line's hold for this run.
LaunchResult ApplySettings(const GameLaunch& launch) {
    Settings::SetPlatformDefault(Settings::Option::ReducedMotion, launch.prefersReducedMotion);
    Settings::SetPlatformDefault(Settings::Option::HighContrast, launch.prefersMoreContrast);
    Settings::SetPlatformDefault(Settings::Option::Haptics, engine::Haptics::Available());
    for (const auto& [key, value] : launch.settings) {
        const std::optional<Settings::Option> option = Settings::FromKey(key);
        if (!option) {
            std::string known;
            for (Settings::Option o : Settings::ALL) known += (known.empty() ? "" : ", ") + std::string(Settings::Key(o));
            return {2, "--setting: no setting named \"" + key + "\" (the settings: " + known + ")"};
        }
        Settings::Override(*option, value != 0);
    }
    return {};
}

// After the last game of a counted run the run lingers a little, so that game's last coins
// land and its result panel is up before the process ends; the bot taps nothing more meanwhile.
constexpr double LAST_RESULT_LINGER = 2.0;

MyGame::LoadGameData RequestedGame(const GameLaunch& launch) {
    MyGame::LoadGameData data;
    data.GameContinueType = launch.continueGame ? MyGame::GameContinueType::Continue : MyGame::GameContinueType::New;
    data.GameLevelType = launch.daily ? MyGame::GameLevelType::DailyChallenge : MyGame::GameLevelType::Level;
    data.id = launch.category;
    return data;
}

std::string FirstScene(const GameLaunch& launch) { return launch.scene.empty() ? StartupSceneName() : launch.scene; }

// A player who names a game goes straight into it, past the menu.
bool AsksForGame(const GameLaunch& launch) {
    return !launch.category.empty() || launch.daily || launch.continueGame;
}

AutoPlayer::Options BotOptions(const GameLaunch& launch, bool playThroughResults) {
    AutoPlayer::Options options;
    options.seed = launch.seed;
    options.mistakeAfter = launch.mistakeAfter;
    options.menu.category = launch.category;
    options.menu.daily = launch.daily;
    options.playThroughResults = playThroughResults;
    return options;
}

class AutoplayBackend final : public engine::BackendWrapper {
public:
    AutoplayBackend(engine::Backend& inner, engine::Engine& engine, AutoPlayer& bot, const bool& resting)
        : BackendWrapper(inner), _engine(engine), _bot(bot), _resting(resting) {}
    bool PollEvents(std::vector<engine::InputEvent>& out) override {
        const bool running = Inner().PollEvents(out);
        if (!_resting) _bot.Feed(_engine, out);
        return running;
    }

private:
    engine::Engine& _engine;
    AutoPlayer& _bot;
    const bool& _resting;
};

// What a page script's bot holds between frames.
struct PageBot {
    std::unique_ptr<AutoPlayer> bot;
    std::vector<engine::InputEvent> aimed;
    bool hasTap = false;
    engine::Vector2 tap;
};

}  // namespace

struct Game::State {
    engine::Engine& engine;
    GameLaunch launch;
    bool contentBad = false;
    size_t startStep = 0;  // pieces of the start done; past the last once it is over
    std::vector<std::string> contentProblems;  // found so far
    long long finishedGames = 0;
    double quitAt = -1;
    bool botResting = false;
    AutoPlayer bot;
    std::unique_ptr<AutoplayBackend> autoplay;
    PageBot page;
    State(engine::Engine& e, GameLaunch l) : engine(e), launch(std::move(l)), bot(BotOptions(launch, true)) {}
};

Game::Game(engine::Engine& engine, GameLaunch launch) : _state(std::make_unique<State>(engine, std::move(launch))) {}

Game::~Game() = default;

LaunchResult Game::Start() {
    LaunchResult result;
    while (!StartPiece(result)) {
    }
    return result;
}

bool Game::StartPiece(LaunchResult& result) {
    State& s = *_state;
    const std::vector<ContentFile>& files = GameContentFiles();
    if (s.startStep > files.size() + 1) return true;  // over, refused or started
    const size_t step = s.startStep++;
    if (step == 0) {
        result = Prepare();
        if (result.status < 0) return false;
    } else if (step <= files.size()) {  // the content check, a file a piece
        CheckContentFile(s.engine.Content(), files[step - 1], s.contentProblems);
        return false;
    } else {
        result = Begin();
    }
    s.startStep = files.size() + 2;
    return true;
}

LaunchResult Game::Prepare() {
    State& s = *_state;
    if (const LaunchResult settings = ApplySettings(s.launch); settings.status >= 0) return settings;
    RegisterPlayScenes(s.engine, s.launch.heard);
    if (s.launch.registerDevelopmentScenes) s.launch.registerDevelopmentScenes(s.engine);
    const std::string scene = FirstScene(s.launch);
    if (!s.engine.HasScene(scene)) return {2, "no scene named \"" + scene + "\" (see --help)"};
    return {};
}

LaunchResult Game::Begin() {
    State& s = *_state;
    engine::Engine& engine = s.engine;
    const GameLaunch& launch = s.launch;
    const std::string scene = FirstScene(launch);
    s.contentBad = ContentErrorScene::LoadIfAny(engine, std::move(s.contentProblems));
    if (!s.contentBad && !launch.category.empty()) {
        try {
            const Category* category = Categories::Default()->Find(launch.category);
            if (!category) return {2, "no category named \"" + launch.category + "\" (see --check-content)"};
            // The command line is no way round a price, as it is none round the daily quiz. (A
            // run that opens the menu leaves the choice, and the price, to it.)
            const bool straightToGame = launch.scene.empty() || launch.scene == SceneNames::MAIN;
            if (straightToGame && ResourceManager::IsCategoryLocked(launch.category))
                return {2, "category \"" + launch.category + "\" is locked: unlock it in the menu for " +
                               std::to_string(category->lockDetails.value) + " diamonds"};
        } catch (const engine::FormatError& e) {
            return {1, e.what()};
        }
    }
    StandInAdNetwork::Mode adsMode = StandInAdNetwork::Mode::Ready;
    StandInAdNetwork::ParseMode(launch.ads, adsMode);  // the command line checked the word
    StandInAdNetwork::SetMode(adsMode);
    if (launch.verbose) Verbose::Enable();
    if (launch.games > 0)
        LevelManager::GameResulted.Add([&s](bool) {
            if (++s.finishedGames != s.launch.games) return;
            s.quitAt = s.engine.TimeInfo().unscaledTime + LAST_RESULT_LINGER;
            s.botResting = true;
        });
    LaunchResult result;
    if (s.contentBad) {
        // The error screen is up; nothing else is built from the damaged files.
        result.status = -1;
    } else if (launch.scene.empty() && launch.daily && !ResourceManager::HasDailyQuiz()) {
        // The command line is no way round the menu's once a day.
        result.message = "today's daily quiz is already won; the menu opens";
        engine.LoadSceneNow(scene);
    } else if (launch.scene.empty() && AsksForGame(launch)) {
        MyGame::GameManager::LoadGame(RequestedGame(launch));  // in place from the first frame on
    } else {
        MyGame::GameManager::SetLoadGameData(RequestedGame(launch));
        Verbose::Line("Scene \"", scene, "\" loads");
        engine.LoadSceneNow(scene);
    }
    return result;
}

bool Game::ContentIsBad() const { return _state->contentBad; }

void Game::BeforeFrame() {
    State& s = *_state;
    if (s.quitAt >= 0 && s.engine.TimeInfo().unscaledTime >= s.quitAt) s.engine.RequestQuit();
    PageBot& p = s.page;
    if (!p.bot) return;
    p.aimed.clear();
    p.bot->Feed(s.engine, p.aimed);
    for (const engine::InputEvent& e : p.aimed) {
        if (e.type != engine::InputEvent::Type::TouchDown) continue;
        p.tap = e.position;
        p.hasTap = true;
    }
}

engine::Backend& Game::Autoplay(engine::Backend& inner) {
    State& s = *_state;
    s.autoplay = std::make_unique<AutoplayBackend>(inner, s.engine, s.bot, s.botResting);
    return *s.autoplay;
}

void Game::StartPageBot(bool playThroughResults) {
    // A page script's bot plays one game where it is started, and stops, unless told to go on.
    _state->page.bot = std::make_unique<AutoPlayer>(BotOptions(_state->launch, playThroughResults));
    _state->page.hasTap = false;
}

int Game::TakePageBotTap(float xy[2]) {
    PageBot& p = _state->page;
    if (!p.bot) return 0;
    if (!p.hasTap) return p.bot->Stopped() ? 2 : 0;
    p.hasTap = false;
    xy[0] = p.tap.x;
    xy[1] = p.tap.y;
    return 1;
}

void RegisterScenes(engine::Engine& engine, bool heard) { RegisterGameScenes(engine, heard); }

std::vector<std::string> CheckContent(const std::string& contentDir) { return CheckGameContent(contentDir); }

std::string StatsReport(engine::Engine& engine) {
    std::string out = Statistics::Describe(Statistics::Read(engine.WallClock().NowTicks()));
    // The best level reached in each category is the level it plays next.
    const std::string_view prefix = PrefKeys::LEVEL_PREFIX;
    for (const auto& e : engine.Prefs().Entries())
        if (!e.isText && e.key.starts_with(prefix))
            out += "level_" + (e.key.size() == prefix.size() ? std::string("random") : e.key.substr(prefix.size())) + "=" +
                   std::to_string(e.number) + "\n";
    return out;
}

std::string KeepProgressBackup(const std::string& dataDir, const engine::PrefStore& store, std::string& error) {
    return ProgressCode::KeepBackup(dataDir, store, error);
}

bool WriteProgressCode(const std::string& path, const engine::PrefStore& store, std::string& error) {
    return ProgressCode::WriteFile(path, store, error);
}

std::string ExportProgress(const engine::PrefStore& store) { return ProgressCode::Encode(store.Entries()); }

bool ImportProgress(const std::string& code, engine::PrefStore& store, std::string& summary, std::string& error) {
    std::vector<engine::PrefStore::Entry> entries;
    if (!ProgressCode::Decode(code, entries, error)) return false;
    ProgressCode::Replace(store, entries);
    summary = ProgressCode::Summary(entries);
    return true;
}

}  // namespace game
