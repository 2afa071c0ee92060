// Seeded games for the settings' tests: the bot plays from the start-up scene through results,
// menus and ads (as a player's run goes), or one game in the game scene, with the settings set
// as the case asks before the first scene is built.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Haptics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefsDump.h"
#include "game/progress/Verbose.h"
#include "game/scenes/GameScenes.h"
#include "game/settings/Settings.h"
#include "testsupport/Harness.h"
#include "tests/game/BotFrame.h"
#include "tests/game/RunStatics.h"

namespace settings_test {

// What a run leaves: its log lines led by their frame numbers, and the stored progress.
struct Played {
    std::vector<std::string> log;
    std::string prefs;
};

struct RunPlan {
    uint64_t seed = 1;
    int mistakeAfter = -1;
    int frames = 3000;
    std::string scene = "Startup";  // "Main": straight into one game of `request`
    MyGame::LoadGameData request{};
    std::function<void(engine::Harness&)> before;       // settings and stored values
    std::function<void(engine::Harness&, int)> frame;   // looks at every frame
    std::function<bool(engine::Harness&)> until;        // stops early once true
};

inline Played Play(const RunPlan& plan) {
    Played played;
    game_tests::RunStatics statics;
    engine::HarnessOptions options;
    options.seed = plan.seed;
    engine::Harness h(std::move(options));
    engine::Engine& e = h.GetEngine();
    if (plan.before) plan.before(h);
    game::Verbose::Enable();
    MyGame::GameManager::SetLoadGameData(plan.request);
    game::RegisterGameScenes(e);
    e.LoadSceneNow(plan.scene);
    game::AutoPlayer::Options botOptions;
    botOptions.seed = plan.seed;
    botOptions.mistakeAfter = plan.mistakeAfter;
    botOptions.playThroughResults = plan.scene != "Main";
    game::AutoPlayer bot(botOptions);
    size_t logged = 0;
    for (int frame = 1; frame <= plan.frames; ++frame) {
        game_tests::StepWithBot(h, bot);
        const auto& lines = h.LogLines().Lines();
        for (; logged < lines.size(); ++logged) played.log.push_back(std::to_string(frame) + " " + lines[logged].text);
        if (plan.frame) plan.frame(h, frame);
        if (plan.until && plan.until(h)) break;
    }
    played.prefs = game::DumpPrefs(h.Prefs());
    game::Verbose::ResetForTests();
    engine::Haptics::Install(nullptr);
    return played;
}

// Every object of the running scenes, depth first.
inline void ForEachObject(engine::Engine& e, const std::function<void(engine::GameObject&)>& f) {
    const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& g) {
        f(g);
        for (const auto& child : g.Children()) walk(*child);
    };
    for (const auto& root : e.ActiveScene().Roots()) walk(*root);
    for (const auto& root : e.PersistentScene().Roots()) walk(*root);
}

// A vibrator that only writes down what it was asked.
class RecordingHaptics final : public engine::Haptics {
public:
    bool CanVibrate() const override { return true; }
    void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

inline MyGame::LoadGameData LevelOf(const std::string& category) {
    MyGame::LoadGameData request;
    request.GameLevelType = MyGame::GameLevelType::Level;
    request.id = category;
    return request;
}

// One game of the category's next level, in the game scene, until it ends or `seconds` pass.
inline RunPlan OneLevel(uint64_t seed, int mistakeAfter, int seconds) {
    RunPlan plan;
    plan.seed = seed;
    plan.mistakeAfter = mistakeAfter;
    plan.scene = "Main";
    plan.request = LevelOf("Animals");
    plan.frames = seconds * 60;
    plan.until = [](engine::Harness&) {
        const game::LevelManager* level = game::LevelManager::Instance();
        return level && level->CurrentState() == game::LevelManager::State::Over;
    };
    return plan;
}

inline MyGame::LoadGameData DailyQuiz() {
    MyGame::LoadGameData request;
    request.GameLevelType = MyGame::GameLevelType::DailyChallenge;
    return request;
}

}  // namespace settings_test
