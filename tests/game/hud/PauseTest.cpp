// The pause in the real game scene: every way in (the top bar's button, Escape, the back gesture,
// a lost focus) stops the camera from that very frame and keeps every touch from the field; the
// panel's ways out lead where the failure panel's buttons lead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameTime.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/PausePanel.h"
#include "game/progress/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/SharedUIManager.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"

namespace Game::pause_test {
namespace {

using engine::Harness;
using game::LevelManager;

enum class Way { Button, Escape, Back, FocusLost };

const char* Name(Way w) {
    switch (w) {
    case Way::Button: return "pause button";
    case Way::Escape: return "Escape";
    case Way::Back: return "back gesture";
    case Way::FocusLost: return "focus lost";
    }
    return "?";
}

class Pause : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        h.reset();
        game_tests::ResetRunStatics();
    }

    void Start(MyGame::GameContinueType type = MyGame::GameContinueType::New) {
        h.reset();
        game_tests::ResetRunStatics();
        h = std::make_unique<Harness>();
        game::RegisterGameScenes(h->GetEngine());
        MyGame::LoadGameData request;
        request.GameContinueType = type;
        MyGame::GameManager::SetLoadGameData(request);
        h->GetEngine().LoadSceneNow(game::MainScene::NAME);
        h->Step();
    }

    LevelManager& Level() { return *LevelManager::Instance(); }
    float CameraY() { return engine::Camera::Main(h->GetEngine())->GetTransform().Position().y; }
    PausePanel& Panel() { return *h->GetEngine().Find("Canvas")->Find("PausePanel")->GetComponent<PausePanel>(); }
    engine::GameObject& PauseButton() { return *h->GetEngine().Find("Canvas")->Find("PauseButton"); }
    engine::Vector2 Centre(engine::GameObject& g) { return engine::RectTransform::Of(g).Quad().center; }
    void Tap(engine::Button* b) { h->Tap(Centre(b->GetGameObject())); }

    // Brings the signal in the next frame and runs it.
    void PauseBy(Way way) {
        engine::InputEvent e;
        switch (way) {
        case Way::Button: h->Tap(Centre(PauseButton())); return;
        case Way::Escape: h->PressKey(engine::Key::Escape); return;
        case Way::Back: e.type = engine::InputEvent::Type::Back; break;
        case Way::FocusLost: e.type = engine::InputEvent::Type::FocusLost; break;
        }
        h->Push(e);
        h->Step();
    }

    std::unique_ptr<Harness> h;
};

TEST_F(Pause, EveryWayInStopsTheCameraFromItsFrameAndKeepsTouchesFromTheField) {
    for (Way way : {Way::Button, Way::Escape, Way::Back, Way::FocusLost}) {
        SCOPED_TRACE(Name(way));
        Start();
        // The first word presented, the camera under way.
        const float start = CameraY();
        ASSERT_TRUE(h->StepUntil([&] { return CameraY() > start + 0.5f; }, 60 * 10));
        ASSERT_EQ(Level().CurrentState(), LevelManager::State::Playing);
        ASSERT_TRUE(PauseButton().ActiveInHierarchy());
        const float before = CameraY();
        h->Step();
        ASSERT_GT(CameraY(), before) << "the camera travels before the pause";

        // The frame that brings the signal already stands still (a button's tap lands a frame
        // later, when the finger lifts).
        const float atSignal = CameraY();
        PauseBy(way);
        ASSERT_TRUE(Panel().Paused());
        const float paused = CameraY();
        if (way != Way::Button) {
            EXPECT_EQ(paused, atSignal);
        }
        EXPECT_TRUE(game::GameTime::Held(game::TimeHold::Pause));
        EXPECT_FALSE(PauseButton().ActiveSelf()) << "no second pause over the first";

        // Taps all over the field reach nothing: the game is neither lost nor moved on.
        const int words = Level().WordCompleteCount();
        for (float y : {300.0f, 700.0f, 1100.0f, 1500.0f})
            for (float x : {250.0f, 540.0f, 830.0f}) h->Tap({x, y});
        h->StepSeconds(2.0);
        EXPECT_EQ(CameraY(), paused) << "no frame advances the camera until Resume";
        EXPECT_EQ(Level().CurrentState(), LevelManager::State::Playing);
        EXPECT_EQ(Level().WordCompleteCount(), words);
        EXPECT_EQ(Panel().CurrentShowState(), game::ShowState::Show) << "its animation runs on real time";

        Tap(Panel().ResumeBtn());
        EXPECT_FALSE(Panel().Paused());
        h->Step(2);
        EXPECT_GT(CameraY(), paused) << "Resume lets the camera run on";
        EXPECT_TRUE(PauseButton().ActiveSelf());
    }
}

TEST_F(Pause, EscapeOrBackOnThePanelResumes) {
    h->StepSeconds(3.0);
    PauseBy(Way::Escape);
    ASSERT_TRUE(Panel().Paused());
    PauseBy(Way::Back);
    EXPECT_FALSE(Panel().Paused());
    EXPECT_FALSE(game::GameTime::Stopped());
}

TEST_F(Pause, NothingPausesWhenNoGameIsBeingPlayed) {
    Start(MyGame::GameContinueType::Continue);  // waiting for the tap-to-play button
    h->StepSeconds(1.0);
    ASSERT_EQ(Level().CurrentState(), LevelManager::State::None);
    EXPECT_FALSE(PauseButton().ActiveSelf());
    PauseBy(Way::Escape);
    PauseBy(Way::FocusLost);
    EXPECT_FALSE(Panel().Paused());
    EXPECT_FALSE(game::GameTime::Stopped());
}

TEST_F(Pause, RestartStartsTheSameKindOfGameAtOnce) {
    h->StepSeconds(3.0);
    const engine::Ref<LevelManager> paused = LevelManager::Instance();
    const int level = Level().Level();
    PauseBy(Way::Escape);
    Tap(Panel().RestartBtn());
    ASSERT_TRUE(h->StepUntil([&paused] { return !paused.Get() && LevelManager::Instance(); }, 60));
    EXPECT_FALSE(game::GameTime::Stopped()) << "the new game runs";
    EXPECT_EQ(Level().GameContinueType(), MyGame::GameContinueType::New) << "no tap-to-play button";
    EXPECT_EQ(Level().Level(), level);
    h->StepSeconds(3.0);
    EXPECT_EQ(Level().CurrentState(), LevelManager::State::Playing);
}

TEST_F(Pause, MainMenuReturnsToTheMenuBehindTheLoadingScreen) {
    h->StepSeconds(3.0);
    PauseBy(Way::Button);
    Tap(Panel().MainMenuBtn());
    const game::LoadingPanel* loading = game::SharedUIManager::LoadingPanel();
    EXPECT_TRUE(loading->Showing());
    ASSERT_TRUE(h->StepUntil([this] { return h->GetEngine().ActiveScene().Name() == "MainMenu"; }, 60 * 3));
    EXPECT_TRUE(h->StepUntil([loading] { return !loading->Showing(); }, 60 * 3));
    EXPECT_FALSE(game::GameTime::Stopped());
    EXPECT_FALSE(h->LogLines().ContainsError(""));
}

}  // namespace
}  // namespace Game::pause_test
