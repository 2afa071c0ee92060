// The scene flow of a real run: the start-up scene's splash, the menu behind the loading screen,
// loads with and without the loading panel, and the game manager's single instance.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "game/progress/GameManager.h"
#include "game/progress/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/SharedPanelsTemplate.h"
#include "game/ui/SharedUIManager.h"
#include "ProgressTestSupport.h"

using namespace game;
using MyGame::GameManager;
using progress_tests::ProgressTest;

namespace {

std::string SceneName(engine::Engine& e) { return e.ActiveScene().Name(); }
bool LoadingShowing() { return SharedUIManager::LoadingPanel() && SharedUIManager::LoadingPanel()->Showing(); }

}  // namespace

class SceneFlow : public ProgressTest {
protected:
    engine::Engine& StartIn(const std::string& scene) {
        engine::Harness& h = Start();
        RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(scene);
        return h.GetEngine();
    }
};

TEST_F(SceneFlow, SplashWaitsHalfASecondThenLoadsTheMenuBehindTheLoadingScreen) {
    engine::Engine& e = StartIn(SceneNames::STARTUP);
    EXPECT_EQ(StartupSceneName(), SceneNames::STARTUP);
    harness->Step();  // the scene starts: the splash's first frame
    // 0.5 s at 60 frames a second: 30 frames on.
    harness->Step(29);
    EXPECT_FALSE(LoadingShowing()) << "too early";
    EXPECT_EQ(SceneName(e), SceneNames::STARTUP);
    harness->Step(1);
    ASSERT_TRUE(LoadingShowing()) << "0.5 s in, the loading screen comes up";
    EXPECT_FLOAT_EQ(SharedUIManager::LoadingPanel()->Speed(), 1.0f);
    EXPECT_EQ(SceneName(e), SceneNames::STARTUP) << "the menu waits until the screen is covered";

    ASSERT_TRUE(harness->StepUntil([&] { return SceneName(e) == SceneNames::MAIN_MENU; }, 60));
    EXPECT_EQ(SharedUIManager::LoadingPanel()->CurrentShowState(), ShowState::HideAnimation)
        << "the cover lifts off the new scene";
    ASSERT_TRUE(harness->StepUntil([] { return !LoadingShowing(); }, 60));
    EXPECT_EQ(SceneName(e), SceneNames::MAIN_MENU);
    EXPECT_EQ(GameManager::Instance()->GetGameObject().GetScene(), &e.PersistentScene());
}

TEST_F(SceneFlow, LoadSceneWithoutTheLoadingPanelReplacesTheSceneOnTheNextFrame) {
    engine::Engine& e = StartIn(SceneNames::MAIN_MENU);
    GameManager::LoadScene(SceneNames::STARTUP, false, 1.0f);
    EXPECT_EQ(SceneName(e), SceneNames::MAIN_MENU);
    harness->Step();
    EXPECT_EQ(SceneName(e), SceneNames::STARTUP);
    EXPECT_FALSE(LoadingShowing());
}

TEST_F(SceneFlow, LoadSceneBehindTheLoadingPanelWaitsForItsShowAnimationAtTheGivenSpeed) {
    engine::Engine& e = StartIn(SceneNames::MAIN_MENU);
    int framesAtSpeed[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const float speed = i == 0 ? 1.0f : 2.0f;
        GameManager::LoadScene(i == 0 ? SceneNames::STARTUP : SceneNames::MAIN_MENU, true, speed);
        EXPECT_FLOAT_EQ(SharedUIManager::LoadingPanel()->Speed(), speed);
        const std::string before = SceneName(e);
        while (SceneName(e) == before && framesAtSpeed[i] < 120) {
            harness->Step();
            ++framesAtSpeed[i];
        }
        EXPECT_TRUE(LoadingShowing()) << "the new scene appears under the cover";
        ASSERT_TRUE(harness->StepUntil([] { return !LoadingShowing(); }, 60));
    }
    EXPECT_EQ(SceneName(e), SceneNames::MAIN_MENU);
    EXPECT_GT(framesAtSpeed[0], 3);
    EXPECT_LT(framesAtSpeed[1], framesAtSpeed[0]) << "a faster cover loads sooner";
}

TEST_F(SceneFlow, WithoutALoadingPanelALoadBehindItHappensAtOnce) {
    engine::Harness& h = Start();
    engine::Engine& e = h.GetEngine();
    e.RegisterScene("Bare", [](engine::Scene&) {});
    e.RegisterScene("Other", [](engine::Scene&) {});
    e.LoadSceneNow("Bare");
    ASSERT_EQ(SharedUIManager::LoadingPanel(), nullptr);
    GameManager::LoadScene("Other", true, 1.0f);
    h.Step();
    EXPECT_EQ(SceneName(e), "Other");
}

TEST_F(SceneFlow, ALoadWhileTheCoverIsStillLiftingStillHappens) {
    engine::Engine& e = StartIn(SceneNames::MAIN_MENU);
    GameManager::LoadScene(SceneNames::STARTUP, true, 1.0f);
    ASSERT_TRUE(harness->StepUntil([&] { return SceneName(e) == SceneNames::STARTUP; }, 120));
    ASSERT_TRUE(LoadingShowing());
    GameManager::LoadScene(SceneNames::MAIN_MENU, true, 1.0f);
    harness->Step();
    EXPECT_EQ(SceneName(e), SceneNames::MAIN_MENU);
}

TEST_F(SceneFlow, LoadGameHandsTheRequestToTheGameScene) {
    engine::Engine& e = StartIn(SceneNames::MAIN_MENU);
    MyGame::LoadGameData data;
    data.GameLevelType = MyGame::GameLevelType::DailyChallenge;
    GameManager::LoadGame(data, false, 1.0f);
    EXPECT_EQ(GameManager::LoadGameData(), data);
    harness->Step();
    EXPECT_EQ(SceneName(e), SceneNames::MAIN);
}

TEST_F(SceneFlow, TheFirstGameManagerSetsTheFrameRateOnceAndLaterCopiesGo) {
    engine::Engine& e = StartIn(SceneNames::STARTUP);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Time::TargetFrameRate(), GameManager::TARGET_FRAME_RATE);
    engine::Time::SetTargetFrameRate(30);  // a later copy must not set it again
    GameManager::LoadScene(SceneNames::MAIN_MENU);
    harness->Step(2);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    int managers = 0;
    for (const auto& root : e.ActiveScene().Roots())
        if (root->GetComponent<GameManager>()) ++managers;
    EXPECT_EQ(managers, 0) << "the menu's own copy removed itself";
}
