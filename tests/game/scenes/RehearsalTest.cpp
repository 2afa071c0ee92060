// A watched start-up builds the game scene's objects once ahead, so that the first game's
// loading frame runs code the browser has compiled already. The copy must leave nothing behind:
// no object, no woken component, no log line, and the game played afterwards is the game an
// unwatched run (which rehearses nothing) plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "tests/game/BotFrame.h"
#include "tests/game/RunStatics.h"
#include "testsupport/Harness.h"

namespace {

TEST(GameSceneRehearsal, LeavesNothingBehindAndChangesNoGame) {
    std::vector<std::string> played[2];
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "unwatched");
        game_tests::RunStatics statics;
        engine::HarnessOptions options;
        options.seed = 4;
        engine::Harness h(std::move(options));
        engine::Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(watched);
        game::RegisterGameScenes(e, false);
        e.LoadSceneNow(game::StartupSceneName());
        const size_t roots = e.ActiveScene().Roots().size();
        const size_t lines = h.LogLines().Lines().size();
        game::MainScene::RehearseBuildAhead(e);
        EXPECT_EQ(h.LogLines().Lines().size(), lines);
        h.Step();  // anything left in the batch would wake now
        EXPECT_EQ(e.ActiveScene().Roots().size(), roots);
        EXPECT_EQ(e.Find("LevelManager"), nullptr);
        EXPECT_EQ(e.Find("CameraRig"), nullptr);
        EXPECT_EQ(game::LevelManager::Instance(), nullptr);
        EXPECT_EQ(Game::UIManager::Instance(), nullptr);

        game::AutoPlayer bot(game::AutoPlayer::Options{});
        bool over = false;
        game::LevelManager::GameResulted.Add([&over](bool) { over = true; });
        for (int frame = 0; frame < 200 * 60 && !over; ++frame) game_tests::StepWithBot(h, bot);
        EXPECT_TRUE(over);
        for (const engine::LogLine& line : h.LogLines().Lines()) played[watched].push_back(line.text);
        // The same random draws: the same words.
        ASSERT_NE(game::LevelManager::Instance(), nullptr);
        for (const std::string& word : game::LevelManager::Instance()->LevelWords()) played[watched].push_back(word);
    }
    EXPECT_FALSE(played[0].empty());
    EXPECT_EQ(played[0], played[1]);
}

}  // namespace
