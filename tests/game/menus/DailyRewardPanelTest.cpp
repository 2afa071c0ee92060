// The daily reward panel over the real menu and the reward button: collecting, doubling through a
// scripted rewarded video, the coin burst's size, and the button that pays for a video.
#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/menus/DailyRewardPanel.h"
#include "game/menus/RewardCoinsButton.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

using game::ResourceManager;
using MyGame::GameManager;
namespace Menu = game::MainMenuScene;

class DailyRewardPanelTest : public menu_tests::MenuTest {
protected:
    game::DailyRewardPanel& Panel() const {
        return *dynamic_cast<game::DailyRewardPanel*>(game::SharedUIManager::DailyRewardPanel());
    }
    engine::Harness& OpenWithReward(int pending, bool videoReady) {
        videos.ready = videoReady;
        videos.shown = 0;
        return OpenMenu([pending] {
            ResourceManager::SetCoins(7);
            GameManager::SetPendingRewardValue(pending);
        });
    }
    // Coins of the menu's burst now on screen.
    int CoinsInFlight() const {
        std::vector<game::CoinEffectTileUI*> coins;
        Get("CoinBlastEffect").GetComponentsInChildren(coins);
        return static_cast<int>(coins.size());
    }
};

TEST_F(DailyRewardPanelTest, CollectingPaysTheRewardAndBurstsBetween15And35Coins) {
    struct Case {
        int pending;
        bool doubled;
        int burst, paid;
    } const cases[] = {{10, false, 15, 10}, {10, true, 20, 20}, {25, false, 25, 25}, {50, false, 35, 50}, {50, true, 35, 100}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.pending) + (c.doubled ? " doubled" : "");
        OpenWithReward(c.pending, c.doubled);
        game::DailyRewardPanel& panel = Panel();
        ASSERT_TRUE(panel.Showing()) << what << ": offered as the menu opens";
        EXPECT_EQ(panel.Coins(), c.pending) << what;
        EXPECT_EQ(Get("DailyRewardPanel").Find("Card/Amount/Coins")->GetComponent<engine::Text>()->GetText(),
                  std::to_string(c.pending));
        if (c.doubled) {
            TapOn("DoubleButton");
            EXPECT_EQ(videos.shown, 1) << what;
            EXPECT_TRUE(panel.Showing()) << what << ": open while the video plays";
            EXPECT_EQ(ResourceManager::Coins(), 7) << what;
            videos.End(true);
        } else {
            TapOn("CollectButton");
        }
        EXPECT_EQ(CoinsInFlight(), c.burst) << what;
        // The burst plays its own bright clip, not the word's whoosh, with a tap for the button.
        int bursts = 0, whooshes = 0, taps = 0;
        for (const auto& p : harness->Audio().Played()) {
            bursts += p.clip == "CoinBurst" && p.volume == 0.3f;
            whooshes += p.clip == "Whoosh";
            taps += p.clip == "Tap";
        }
        EXPECT_EQ(bursts, 1) << what;
        EXPECT_EQ(whooshes, 0) << what;
        EXPECT_GE(taps, 1) << what;
        EXPECT_EQ(ResourceManager::Coins(), 7 + c.paid) << what;
        EXPECT_FALSE(GameManager::HasPendingDailyReward()) << what;
        harness->Step(30);
        EXPECT_FALSE(panel.Showing()) << what << ": closed once paid";
        harness->StepSeconds(3.0);
        EXPECT_EQ(CoinsInFlight(), 0) << what << ": every coin reached the counter";
        EXPECT_EQ(Get("MainMenuPanel").Find("CoinChip/Coins")->GetComponent<engine::Text>()->GetText(),
                  std::to_string(7 + c.paid))
            << what;
    }
}

TEST_F(DailyRewardPanelTest, WithoutAReadyVideoTheDoubleButtonStaysHidden) {
    OpenWithReward(20, false);
    EXPECT_FALSE(Get("DoubleButton").ActiveSelf());
    EXPECT_TRUE(Get("CollectButton").ActiveSelf());
    videos.ready = true;  // a video loads while the panel is open: it stays hidden
    harness->Step(10);
    EXPECT_FALSE(Get("DoubleButton").ActiveSelf());
}

TEST_F(DailyRewardPanelTest, AFailedVideoPaysNothingAndLeavesThePanelOpen) {
    OpenWithReward(20, true);
    TapOn("DoubleButton");
    TapOn("DoubleButton");  // an impatient second tap: still one payment per video
    videos.End(false);
    harness->Step(30);
    EXPECT_TRUE(Panel().Showing());
    EXPECT_EQ(ResourceManager::Coins(), 7);
    EXPECT_TRUE(GameManager::HasPendingDailyReward());
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_TRUE(Get("DoubleButton").ActiveSelf());
    EXPECT_EQ(Panel().GetGameObject().Find("Card/Message")->GetComponentInChildren<engine::Text>(true)->GetText(),
              "No video right now. Try again later.")
        << "the player is told why nothing happened";
    // The single amount can still be collected, and a later video result pays nothing more.
    TapOn("CollectButton");
    TapOn("CollectButton");
    EXPECT_EQ(ResourceManager::Coins(), 27);
    videos.End(true);
    EXPECT_EQ(ResourceManager::Coins(), 27);
    EXPECT_EQ(CoinsInFlight(), 20);
}

TEST_F(DailyRewardPanelTest, OfferedOnlyWhileARewardIsPending) {
    OpenWithReward(20, false);
    TapOn("CollectButton");
    harness->Step(30);
    EXPECT_THROW(Panel().Show(false), engine::InvalidOperationError);
    EXPECT_FALSE(Panel().Showing());
    // A new menu a moment later offers nothing; 24 hours later it does, with a new amount.
    harness->GetEngine().LoadScene(game::SceneNames::MAIN_MENU);
    harness->Step(30);
    EXPECT_FALSE(Panel().Showing());
    harness->Clock().AdvanceSeconds(24 * 3600.0);
    harness->GetEngine().LoadScene(game::SceneNames::MAIN_MENU);
    harness->Step(30);
    EXPECT_TRUE(Panel().Showing());
    EXPECT_GT(Panel().Coins(), 0);
}

TEST_F(DailyRewardPanelTest, TheRewardButtonPaysOncePerWatchedVideo) {
    videos.coins = 5;
    OpenMenu([] {
        GameManager::GetReward(false);
        ResourceManager::SetCoins(0);
    });
    EXPECT_EQ(TextOf(Menu::REWARD_BUTTON), "\uF567");
    EXPECT_EQ(Get(Menu::REWARD_BUTTON).Find("Amount")->GetComponent<engine::Text>()->GetText(), "+5");
    EXPECT_FALSE(InteractableOf(Menu::REWARD_BUTTON)) << "no video ready";
    TapOn(Menu::REWARD_BUTTON);
    EXPECT_EQ(videos.shown, 0);

    videos.ready = true;
    harness->Step();
    EXPECT_TRUE(InteractableOf(Menu::REWARD_BUTTON));
    TapOn(Menu::REWARD_BUTTON);
    EXPECT_EQ(videos.shown, 1);
    videos.End(true);
    videos.End(true);  // a stray second result is nobody's
    EXPECT_EQ(ResourceManager::Coins(), 5);
    EXPECT_EQ(Get(Menu::REWARD_BUTTON).Find("Amount")->GetComponent<engine::Text>()->GetText(), "+5");

    TapOn(Menu::REWARD_BUTTON);
    videos.End(false);
    EXPECT_EQ(ResourceManager::Coins(), 5) << "a skipped video pays nothing";
    game::PopUpPanel* popUp = game::SharedUIManager::PopUpPanel();
    EXPECT_TRUE(popUp->Showing()) << "but says so";
    harness->Step();
    std::vector<engine::Text*> texts;
    popUp->GetGameObject().GetComponentsInChildren(texts, true);
    bool said = false;
    for (const engine::Text* t : texts) {
        std::string shown = t->GetText();  // laid out over two lines
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        said = said || shown == "No video right now. Try again later.";
    }
    EXPECT_TRUE(said);
}

}  // namespace

// Once the panel has begun to close it is gone for the finger: a tap on Play a few frames after
// Collect starts the game rather than land on the fading panel.
TEST_F(DailyRewardPanelTest, ATapJustAfterCollectReachesTheMenuBelow) {
    OpenWithReward(20, false);
    TapOn("CollectButton");
    ASSERT_EQ(Panel().CurrentShowState(), game::ShowState::HideAnimation);
    harness->Step(1);  // about 50 ms after Collect, with the tap's own two frames
    TapOn(MainMenu::MenuNames::RANDOM_BUTTON);
    ASSERT_TRUE(harness->StepUntil([this] { return harness->GetEngine().ActiveScene().Name() == "Main"; }, 60 * 3));
}
