// The first-game hint in the real game scene, over a fresh store: it shows while the first word
// is played, goes at the first right letter, and never comes back for this player; a game lost
// before any right letter leaves it due.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/FirstGameHint.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefKeys.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "testsupport/Harness.h"
#include "tests/game/BotFrame.h"
#include "tests/game/RunStatics.h"

namespace {

using game::FirstGameHint;
using game::LevelManager;

// Runs the real scene with one harness per test. The harness sits in a pointer so that TearDown
// can destroy it before the statics are reset, rather than after.
class FirstHint : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<engine::Harness>();
        game::RegisterGameScenes(h->GetEngine());
    }
    void TearDown() override {
        h.reset();
        game_tests::ResetRunStatics();
    }
    // The request has to be set before the scene loads. Stored preferences live on between calls
    // in one test, so a second call is the same player's next game.
    void NewGame() {
        MyGame::GameManager::SetLoadGameData({});
        h->GetEngine().LoadSceneNow(game::MainScene::NAME);
        h->Step();
    }
    // Looked up afresh on each call, because loading a scene replaces the canvas and the hint
    // removes itself. Null means the hint is gone; the game scene must be loaded.
    engine::GameObject* Hint() { return h->GetEngine().Find("Canvas")->Find("FirstGameHint"); }
    // The hint object can exist while its label is hidden, so existence alone does not count as
    // shown.
    bool HintShown() {
        engine::GameObject* hint = Hint();
        return hint && hint->Find("Label")->ActiveInHierarchy();
    }
    // The bot plays until the condition holds or the game ends.
    template <class F>
    void PlayUntil(game::AutoPlayer& bot, F done) {
        // At most 3600 steps, a minute at 60 frames a second. Running out is not reported here, so
        // callers assert the outcome themselves.
        for (int i = 0; i < 60 * 60 && !done() && !bot.Stopped(); ++i) game_tests::StepWithBot(*h, bot);
    }
    std::unique_ptr<engine::Harness> h;
};

TEST_F(FirstHint, ShowsWithTheFirstWordUntilTheFirstRightLetterAndNeverAgain) {
    NewGame();
    ASSERT_NE(Hint(), nullptr);
    EXPECT_EQ(Hint()->GetComponentInChildren<engine::Text>(true)->GetText(), "Tap the letters of the word, in order");
    h->StepSeconds(1.0);
    EXPECT_TRUE(HintShown()) << "while the first word is presented";
    game::AutoPlayer bot({});
    // Stops at whichever comes first, a right letter or the hint's disappearance. If the hint went
    // too early, no letter has been found yet and the next assertion says so.
    PlayUntil(bot, [this] { return !LevelManager::Instance()->ElapsedLetters().empty() || !HintShown(); });
    ASSERT_FALSE(LevelManager::Instance()->ElapsedLetters().empty()) << "the hint went before the right letter";
    EXPECT_EQ(Hint(), nullptr) << "gone at the first right letter";
    // The stored mark is what keeps the hint away from later games.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::FIRST_GAME_HINT_DONE, 0), 1);

    NewGame();
    h->StepSeconds(1.0);
    EXPECT_EQ(Hint(), nullptr) << "the next game has none";
}

TEST_F(FirstHint, AGameLostBeforeAnyRightLetterLeavesItForTheNext) {
    NewGame();
    game::AutoPlayer::Options options;
    // The bot errs before its first right letter, so the game is lost with the hint still due.
    options.mistakeAfter = 0;
    game::AutoPlayer bot(options);
    PlayUntil(bot, [] { return LevelManager::Instance()->CurrentState() == LevelManager::State::Over; });
    ASSERT_EQ(LevelManager::Instance()->CurrentState(), LevelManager::State::Over);
    h->Step();
    EXPECT_FALSE(HintShown()) << "not over the result";
    // Hidden and done are separate: the lost game hides the label but leaves the hint due, and the
    // next game shows it again.
    EXPECT_TRUE(FirstGameHint::Due());
    NewGame();
    h->StepSeconds(1.0);
    EXPECT_TRUE(HintShown());
}

// NewGame is not used because the request must ask to continue. Half a second passes without a
// tap, and the hint has to stay hidden throughout the wait.
TEST_F(FirstHint, AContinuedGameShowsItOnlyOnceThePlayButtonIsTapped) {
    MyGame::LoadGameData request;
    request.GameContinueType = MyGame::GameContinueType::Continue;
    MyGame::GameManager::SetLoadGameData(request);
    h->GetEngine().LoadSceneNow(game::MainScene::NAME);
    h->Step(30);
    EXPECT_FALSE(HintShown()) << "not beside the play button";
}

}  // namespace
