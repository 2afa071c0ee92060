// The one face of the game the app sees: what the app gives the game (the engine it runs on and
// what the player asked for) and what the game gives back (a start that may be refused, the end
// of a counted run, the bot's touches, the reports of the command line's tools). Everything else
// under game/ is the game's own business.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/bot/MonkeyBackend.h"    // the monkey: random input with the game's rules checked
#include "game/progress/PrefsDump.h"  // StoredPrefsReport, DumpPrefs

namespace engine {
class Backend;
class Engine;
class PrefStore;
}  // namespace engine

namespace game {

// What the player asked for when the game was started.
struct GameLaunch {
    std::string scene;          // a scene to open instead of the start-up scene
    std::string category;       // straight into this category's next level, past the menu
    bool daily = false;         // straight into today's quiz
    bool continueGame = false;  // straight into the game to continue
    std::string ads = "ready";  // how the stand-in ad network behaves: ready, none, fail or skip
    bool verbose = false;       // every load, panel, ad and coin change logged
    long long games = -1;       // > 0: the run ends once this many games have finished
    uint64_t seed = 1;          // the bot's randomness
    int mistakeAfter = -1;      // the bot taps a wrong tile after this many right ones (< 0: never)
    bool heard = true;          // false: a sound is made when it first plays (a run nobody hears)
    // Registers the development scenes beside the player's (the desktop's RegisterDevelopmentScenes);
    // the phone build leaves it empty and so links none of them.
    void (*registerDevelopmentScenes)(engine::Engine& engine) = nullptr;
    // Settings for this run only ("Setting_..." keys, 0 or 1), never stored.
    std::vector<std::pair<std::string, int>> settings;
    // What the platform says the player prefers, for the settings the player has not chosen.
    bool prefersReducedMotion = false;
    bool prefersMoreContrast = false;
};

// How a start went: `status` < 0 means play on; otherwise the run ends with that exit status.
// `message` (without the program's name) is for standard error, in either case.
struct LaunchResult {
    int status = -1;
    std::string message;
};

class Game {
public:
    Game(engine::Engine& engine, GameLaunch launch);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Registers the scenes, checks the content and what was asked, and loads the first scene.
    LaunchResult Start();
    // Start in pieces, for a page that must not be held up by one long task: each call does one
    // (the settings and scenes, a content file's check, the first scene) and returns true once
    // the start is over, with `result` as Start would give it. Start is these pieces in a row.
    bool StartPiece(LaunchResult& result);
    // The game's own files are damaged: the error screen is up and nothing else was built.
    bool ContentIsBad() const;
    // Before every frame: asks the engine to quit once a counted run's last result has shown.
    void BeforeFrame();
    // A backend that hands the bot's touches to the engine after `inner`'s real ones, as if
    // they came from the screen (--autoplay).
    engine::Backend& Autoplay(engine::Backend& inner);
    // A bot for a page script: it aims as --autoplay would but taps nothing itself; each tap it
    // would make waits, in screen pixels, for the script to make with real touch events.
    // (Re)starts it on the game now showing. It stops once its game is over, or with
    // `playThroughResults` goes on through the results to the games after, as --autoplay does.
    void StartPageBot(bool playThroughResults = false);
    // 1 with `xy` filled once for the tap it wants next, 0 when it wants none, 2 once its game
    // is over (never while it plays through results).
    int TakePageBotTap(float xy[2]);

private:
    LaunchResult Prepare();  // the settings and the scenes
    LaunchResult Begin();    // after the content check: the first scene, or the error screen
    struct State;
    std::unique_ptr<State> _state;
};

// Every scene of the game, registered with an engine that only builds and prints them.
void RegisterScenes(engine::Engine& engine, bool heard);
// Showcase, Panels and its kin, the ads', Field, Effects and Icon: scenes for development.
void RegisterDevelopmentScenes(engine::Engine& engine);
std::string StartupSceneName();
// Every problem in a content folder, each naming its file and place; empty when sound.
std::vector<std::string> CheckContent(const std::string& contentDir);
// Each sound's length, peak, loudness and pitch, as a table (--sound-report).
std::string SoundReport();

// The player's records in the engine's store, as of the engine's clock, as "key=value" lines
// (--print-stats).
std::string StatsReport(engine::Engine& engine);
// The whole store as a progress code, and what a code holds (to show before replacing).
std::string ExportProgress(const engine::PrefStore& store);
// Reads a code; false with a player-readable `error`, and `store` untouched, when it is not sound.
// Otherwise replaces every value of `store` and says in `summary` what it now holds.
bool ImportProgress(const std::string& code, engine::PrefStore& store, std::string& summary, std::string& error);
// Writes `store`'s code to the file `path`, whole or not at all; false with `error`.
bool WriteProgressCode(const std::string& path, const engine::PrefStore& store, std::string& error);
// Keeps `store` as a code file in `dataDir` so an import can be undone: its path, or "" with `error`.
std::string KeepProgressBackup(const std::string& dataDir, const engine::PrefStore& store, std::string& error);

}  // namespace game
