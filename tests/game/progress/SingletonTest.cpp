#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "game/progress/GameManager.h"
#include "game/progress/Singleton.h"
#include "ProgressTestSupport.h"

using namespace game;
using progress_tests::ProgressTest;

namespace {

int g_inits = 0;
int g_updates = 0;

struct Keeper : Singleton<Keeper> {
    void Update() override { ++g_updates; }

protected:
    void OnInit() override { ++g_inits; }
};

// Each scene holds its own copy, as every scene that needs a singleton may.
void RegisterScenes(engine::Engine& e) {
    for (const char* name : {"First", "Second"})
        e.RegisterScene(name, [&e, name](engine::Scene&) {
            engine::GameObject* root = e.CreateGameObject(std::string("Keeper in ") + name);
            e.CreateGameObject("Child", root);
            root->AddComponent<Keeper>();
        });
}

}  // namespace

class SingletonRule : public ProgressTest {
protected:
    void SetUp() override { g_inits = g_updates = 0; }
};

TEST_F(SingletonRule, FirstInstanceServesTheRunAndLaterCopiesRemoveThemselves) {
    engine::Harness& h = Start();
    engine::Engine& e = h.GetEngine();
    RegisterScenes(e);
    e.LoadSceneNow("First");
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "Keeper in First");
    EXPECT_EQ(first->GetGameObject().GetScene(), &e.PersistentScene());

    e.LoadScene("Second");
    h.Step(3);
    EXPECT_EQ(Keeper::Instance(), first) << "the first instance survives the load";
    EXPECT_EQ(e.Find("Keeper in Second"), nullptr) << "the copy removed its whole object";
    EXPECT_EQ(e.Find("Keeper in First"), &first->GetGameObject());
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(g_updates, 3) << "the copy never ran as a second instance";
}

TEST_F(SingletonRule, ANewEngineStartsWithoutAnInstance) {
    {
        engine::Harness& h = Start();
        h.GetEngine().CreateGameObject("K")->AddComponent<Keeper>();
        ASSERT_NE(Keeper::Instance(), nullptr);
    }
    harness.reset();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    engine::Harness& h = Start();
    Keeper* again = h.GetEngine().CreateGameObject("K")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), again);
    EXPECT_EQ(g_inits, 2);
}

class GameManagerState : public ProgressTest {};

TEST_F(GameManagerState, DefaultRequestIsANewRandomLevelGame) {
    const MyGame::LoadGameData& d = MyGame::GameManager::LoadGameData();
    EXPECT_EQ(d.GameContinueType, MyGame::GameContinueType::New);
    EXPECT_EQ(d.GameLevelType, MyGame::GameLevelType::Level);
    EXPECT_EQ(d.Score, 0);
    EXPECT_EQ(d.id, "");
    EXPECT_EQ(static_cast<int>(MyGame::GameLevelType::DailyChallenge), 1);
    EXPECT_EQ(static_cast<int>(MyGame::GameContinueType::Continue), 1);

    MyGame::GameManager::SetLoadGameData({MyGame::GameContinueType::Continue, MyGame::GameLevelType::Level, 0, "Animals"});
    EXPECT_EQ(MyGame::GameManager::LoadGameData().id, "Animals");
    MyGame::GameManager::ResetForTests();
    EXPECT_EQ(MyGame::GameManager::LoadGameData(), MyGame::LoadGameData{});
}

TEST_F(GameManagerState, BestScoreOnlyRises) {
    engine::Harness& h = Start();
    std::vector<int> raised;
    MyGame::GameManager::TopScoreChanged.Add([&raised](int s) { raised.push_back(s); });
    struct Case {
        int written, storedAfter;
    };
    for (const Case c : std::vector<Case>{{0, 0}, {40, 40}, {40, 40}, {39, 40}, {41, 41}, {-5, 41}}) {
        MyGame::GameManager::SetBEST_SCORE(c.written);
        EXPECT_EQ(MyGame::GameManager::BEST_SCORE(), c.storedAfter) << c.written;
    }
    EXPECT_EQ(raised, (std::vector<int>{40, 41}));
    EXPECT_EQ(h.Prefs().GetInt("BEST_SCORE"), 41);

    MyGame::GameManager::SetTOTAL_GAME_COUNT(12);
    EXPECT_EQ(h.Prefs().GetInt("TOTAL_GAME_COUNT"), 12);
    EXPECT_EQ(MyGame::GameManager::TOTAL_GAME_COUNT(), 12);
}
