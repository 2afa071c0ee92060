// The ads manager over the stand-in network, driven frame by frame: the interstitial's wait and
// cadence, rewarded videos of both networks with their results, game time stopped and restored,
// and the reset shortcut.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "game/common/GameTime.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefManager.h"
#include "game/progress/SceneNames.h"
#include "game/progress/Verbose.h"

namespace fs = std::filesystem;

using namespace game;
using ads_tests::AdsTest;
using Mode = StandInAdNetwork::Mode;
using Network = AdsManager::AD_NETWORK;

class Interstitials : public AdsTest {};

TEST_F(Interstitials, AGameOverRequestWaits08SecondsBeforeItCounts) {
    Start();
    Ads().ShowNormalAd(true);
    harness->StepSeconds(0.75);
    EXPECT_EQ(Ads().counter_gameOver, 0);
    EXPECT_FALSE(Card().IsOpen());
    harness->StepSeconds(0.1);
    EXPECT_TRUE(Card().IsOpen()) << "counted to 1 of 1 and shown";
    EXPECT_EQ(Ads().counter_gameOver, 0) << "shown, so the count starts again";
}

TEST_F(Interstitials, EveryNthRequestShowsOneAndAServiceNotReadyKeepsTheCount) {
    const struct {
        Mode mode;
        int every;
        int requests;
        std::vector<int> shownAt;
        int countAfter;
    } cases[] = {
        {Mode::Ready, 1, 3, {1, 2, 3}, 0},
        {Mode::Ready, 3, 9, {3, 6, 9}, 0},
        {Mode::None, 1, 3, {}, 3},
        {Mode::None, 3, 4, {}, 4},
    };
    for (const auto& c : cases) {
        Start(c.mode);
        Ads().showAdGameOverCounter = c.every;
        std::vector<int> shownAt;
        for (int request = 1; request <= c.requests; ++request) {
            Ads().ShowNormalAd(true);
            harness->StepSeconds(0.85);
            if (!Card().IsOpen()) continue;
            shownAt.push_back(request);
            harness->StepSeconds(AdCard::CLOSABLE_AFTER_SECONDS);
            TapClose();
            ASSERT_FALSE(Card().IsOpen());
        }
        EXPECT_EQ(shownAt, c.shownAt) << "every " << c.every;
        EXPECT_EQ(Ads().counter_gameOver, c.countAfter) << "every " << c.every;
    }
}

TEST_F(Interstitials, TheCardReadsAdvertisementAndClosesOnlyAfterThreeSeconds) {
    Start();
    Ads().ShowNormalAd(false);
    harness->Step();
    ASSERT_TRUE(Card().IsOpen());
    const auto* title = Card().GetGameObject().Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Advertisement");
    harness->StepSeconds(2.9);
    EXPECT_FALSE(CloseButton().GetGameObject().ActiveSelf());
    TapClose();  // lands on the backdrop: nothing closes
    EXPECT_TRUE(Card().IsOpen());
    harness->StepSeconds(0.2);
    ASSERT_TRUE(CloseButton().GetGameObject().ActiveSelf());
    TapClose();
    EXPECT_FALSE(Card().IsOpen());
}

TEST_F(Interstitials, TheApplovinNetworkShowsItsPreloadedInterstitialAndPreloadsTheNext) {
    Start();
    Ads().adGameOverUnit = Network::Applovin;
    Ads().ShowNormalAd(false);
    harness->Step();
    ASSERT_TRUE(Card().IsOpen());
    EXPECT_TRUE(harness->LogLines().ContainsError("SHOW APPLOVIN"));
    EXPECT_TRUE(harness->LogLines().ContainsError("ForceShowInterstitialAd"));
    EXPECT_FALSE(AppLovin::HasPreloadedInterstitial());
    harness->StepSeconds(AdCard::CLOSABLE_AFTER_SECONDS + 0.1);
    TapClose();
    ASSERT_FALSE(Card().IsOpen());
    harness->Step();
    EXPECT_TRUE(AppLovin::HasPreloadedInterstitial()) << "HIDDENINTER preloads the next";
}

TEST_F(Interstitials, GameTimeStandsStillUnderTheCardAndRunsOnWhenItCloses) {
    Start();
    Ads().ShowNormalAd(false);
    harness->Step();
    ASSERT_TRUE(Card().IsOpen());
    const double before = engine::Time::TimeSinceStart();
    harness->StepSeconds(AdCard::CLOSABLE_AFTER_SECONDS + 0.5);
    EXPECT_EQ(engine::Time::TimeSinceStart(), before) << "nothing of the game moves unseen";
    TapClose();
    harness->StepSeconds(0.5);
    EXPECT_NEAR(engine::Time::TimeSinceStart() - before, 0.5, 0.05);
}

TEST_F(Interstitials, ANewPlayersFirstFiveGamesHaveNoInterstitialOnEitherNetwork) {
    for (const Network unit : {Network::Platform, Network::Applovin}) {
        Start();
        Ads().adGameOverUnit = unit;
        std::vector<int> shownAfterGame;
        for (int game = 1; game <= 7; ++game) {
            MyGame::GameManager::SetTOTAL_GAME_COUNT(game);  // counted as the game ends, before the ask
            Ads().ShowNormalAd(true);
            harness->StepSeconds(0.85);
            if (!Card().IsOpen()) continue;
            shownAfterGame.push_back(game);
            harness->StepSeconds(AdCard::CLOSABLE_AFTER_SECONDS);
            TapClose();
            harness->Step(2);
        }
        EXPECT_EQ(shownAfterGame, (std::vector<int>{6, 7})) << ToString(unit);
    }
}

class StandInLoads : public AdsTest {};

TEST_F(StandInLoads, WithNoVideoToLoadOneLoadIsUnderWayAtATime) {
    Start(Mode::None);
    harness->StepSeconds(10.0);
    // One chain of 2-second failures; the 5-second check joins the load under way.
    EXPECT_LE(harness->LogLines().Count("LOADREWARDEDFAILED"), 5);
    EXPECT_GE(harness->LogLines().Count("LOADREWARDEDFAILED"), 4);
}

class GameTimeHolds : public AdsTest {};

TEST_F(GameTimeHolds, EndingOneReasonNeverRestartsTimeAnotherStillHolds) {
    using H = TimeHold;
    const struct {
        std::vector<H> hold;
        std::vector<H> release;
        bool stopped;
    } cases[] = {
        {{H::Pause}, {}, true},
        {{H::Pause}, {H::Pause}, false},
        {{H::Pause, H::RewardedVideo}, {H::RewardedVideo}, true},
        {{H::AdCard, H::RewardedVideo}, {H::AdCard}, true},
        {{H::AdCard, H::RewardedVideo, H::Pause}, {H::AdCard, H::RewardedVideo}, true},
        {{H::AdCard, H::AdCard}, {H::AdCard}, false},
        {{}, {H::Pause}, false},
    };
    for (const auto& c : cases) {
        Start();
        for (H h : c.hold) GameTime::Hold(h);
        for (H h : c.release) GameTime::Release(h);
        const double before = engine::Time::TimeSinceStart();
        harness->StepSeconds(0.5);
        EXPECT_EQ(GameTime::Stopped(), c.stopped) << c.hold.size() << " held, " << c.release.size() << " released";
        EXPECT_EQ(engine::Time::TimeSinceStart() > before, !c.stopped);
        EXPECT_EQ(engine::Time::TimeScale(), c.stopped ? 0.0f : 1.0f);
    }
}

TEST_F(GameTimeHolds, AVideoWatchedDuringAPauseLeavesTheGamePaused) {
    Start();
    GameTime::Hold(TimeHold::Pause);
    Ads().ShowRewardedAds();
    harness->StepSeconds(AdCard::VIDEO_SECONDS + 0.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(GameTime::Stopped()) << "the pause still holds";
    GameTime::Release(TimeHold::Pause);
    EXPECT_FALSE(GameTime::Stopped());
}

class RewardedVideos : public AdsTest {};

TEST_F(RewardedVideos, APlatformVideoFinishedSkippedOrFailedGivesItsResultAndGameTimeRunsAgain) {
    enum class End { Watch, TapSkip, Nothing };
    const struct {
        Mode mode;
        End end;
        bool success;
        const char* log;
    } cases[] = {
        {Mode::Ready, End::Watch, true, "The ad was successfully shown."},
        {Mode::Ready, End::TapSkip, false, "The ad was skipped before reaching the end."},
        {Mode::Skip, End::Nothing, false, "The ad was skipped before reaching the end."},
        {Mode::Fail, End::Nothing, false, "The ad failed to be shown."},
    };
    for (const auto& c : cases) {
        Start(c.mode);
        ASSERT_TRUE(Ads().isRewardedAdReady());
        Ads().ShowRewardedAds();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << c.log;
        if (c.end == End::Watch) {
            harness->Step();
            const auto* countdown = Card().GetGameObject().Find("Countdown")->GetComponent<engine::Text>();
            EXPECT_EQ(countdown->GetText(), "5");
            harness->StepSeconds(4.5);
            EXPECT_EQ(countdown->GetText(), "1") << "the countdown runs while game time stands";
            harness->StepSeconds(0.6);
        } else if (c.end == End::TapSkip) {
            harness->StepSeconds(1.0);
            TapClose();
        } else {
            harness->Step(2);
        }
        ASSERT_EQ(results.size(), 1u) << c.log;
        EXPECT_EQ(results[0], std::make_pair(c.success, 5)) << c.log;
        EXPECT_TRUE(harness->LogLines().Contains(c.log));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << c.log;
        EXPECT_FALSE(PlatformAds::AdResult.HasHandlers()) << "the manager's handler removed itself";
        EXPECT_TRUE(PlatformAds::Instance()->allowWatch);
        EXPECT_FALSE(Card().IsOpen());
    }
}

TEST_F(RewardedVideos, GameTimeRunsAgainWhenNothingIsShown) {
    const struct {
        Mode mode;
        Network unit;
    } cases[] = {{Mode::None, Network::Platform}, {Mode::None, Network::Applovin}, {Mode::Ready, Network::Admob}};
    for (const auto& c : cases) {
        Start(c.mode);
        Ads().rewardedUnit = c.unit;
        EXPECT_FALSE(Ads().isRewardedAdReady());
        Ads().ShowRewardedAds();
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(Card().IsOpen());
        harness->StepSeconds(6.0);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(PlatformAds::AdResult.HasHandlers()) << "a later video's result would be answered twice";
        EXPECT_FALSE(ApplovinController::AdResult.HasHandlers()) << "a later video's result would be answered twice";
    }
}

TEST_F(RewardedVideos, AnApplovinVideoWatchedToItsEndGrantsOnceAndSkippedOneStillRestoresGameTime) {
    Start();
    Ads().rewardedUnit = Network::Applovin;
    // A load takes its time.
    EXPECT_FALSE(Ads().isRewardedAdReady());
    ASSERT_TRUE(harness->StepUntil([] { return AdsManager::Instance()->isRewardedAdReady(); }, 90));
    Ads().ShowRewardedAds();
    EXPECT_TRUE(harness->LogLines().Contains("Showing rewarded ad..."));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    harness->StepSeconds(5.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(true, 5));
    EXPECT_EQ(harness->LogLines().Count("Rewarded 5 coins"), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    ASSERT_TRUE(harness->StepUntil([] { return AdsManager::Instance()->isRewardedAdReady(); }, 90));
    Ads().ShowRewardedAds();
    harness->StepSeconds(1.0);
    TapClose();
    harness->Step(2);
    EXPECT_EQ(results.size(), 1u) << "a skipped AppLovin video grants nothing";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "but game time runs again";
}

class ResetShortcut : public AdsTest {};

TEST_F(ResetShortcut, LeftControlWithRErasesEveryKeyAndLoadsTheFirstScene) {
    engine::Harness& h = Start();
    PrefManager::SetInt("Coins", 50);
    PrefManager::SetInt("Level_Animals", 3);
    h.PressKey(engine::Key::R);
    EXPECT_TRUE(PrefManager::HasKey("Coins")) << "R alone does nothing";
    EXPECT_EQ(h.GetEngine().ActiveScene().Name(), "Ads");

    h.KeyDown(engine::Key::LeftControl);
    h.Step();
    h.PressKey(engine::Key::R);
    EXPECT_FALSE(PrefManager::HasKey("Coins"));
    EXPECT_FALSE(PrefManager::HasKey("Level_Animals"));
    EXPECT_EQ(h.GetEngine().ActiveScene().Name(), SceneNames::STARTUP);
}

// Ctrl+R out of the habit of reloading a page erased all progress for good: the erased store is
// kept first, as a numbered copy beside the file, and the log says where.
TEST_F(ResetShortcut, TheErasedProgressIsKeptAsANumberedCopyBesideTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("wg-reset-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::Harness& h = Start(game::StandInAdNetwork::Mode::Ready, std::make_unique<engine::FilePrefStore>(dir.string()));
    for (int reset = 1; reset <= 2; ++reset) {
        PrefManager::SetInt("Coins", 50 + reset);
        PrefManager::SetInt("Level_Animals", 3);
        h.Step();
        h.KeyDown(engine::Key::LeftControl);
        h.Step();
        h.PressKey(engine::Key::R);
        h.KeyUp(engine::Key::LeftControl);
        EXPECT_FALSE(PrefManager::HasKey("Coins"));
        const fs::path copy = dir / ("prefs.json.reset-" + std::to_string(reset));
        EXPECT_TRUE(h.LogLines().Contains("kept as " + copy.string())) << reset;
        fs::create_directories(dir / "kept");
        fs::copy_file(copy, dir / "kept" / "prefs.json", fs::copy_options::overwrite_existing);
        engine::FilePrefStore restored((dir / "kept").string(), engine::FilePrefStore::Access::ReadOnly);
        EXPECT_EQ(restored.GetInt("Coins"), 50 + reset) << "the copy loads as a store: put back, it restores";
        EXPECT_EQ(restored.GetInt("Level_Animals"), 3);
        h.GetEngine().LoadSceneNow("Ads");
        h.Step();
    }
    harness.reset();  // its store's last write done
    fs::remove_all(dir);
}

class VerboseAds : public AdsTest {
protected:
    void TearDown() override {
        AdsTest::TearDown();
    }
};

TEST_F(VerboseAds, EveryRequestAndResultIsOneLineWithItsFrame) {
    Start();
    Verbose::Enable();
    Ads().ShowNormalAd(false);
    harness->Step();
    harness->StepSeconds(AdCard::CLOSABLE_AFTER_SECONDS + 0.1);
    TapClose();
    Ads().ShowRewardedAds();
    harness->StepSeconds(AdCard::VIDEO_SECONDS + 0.1);
    const auto& log = harness->LogLines();
    for (const char* line : {"Interstitial requested (Platform)", "Interstitial shown", "Ad card Advertisement shown",
                             "Ad card Advertisement hidden", "Game time runs again (ad card ended)",
                             "Rewarded video requested (Platform)",
                             "Ad card Reward video shown", "Rewarded video finished: success, 5 coins"})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(log.Count("Game time stopped (ad card)"), 2) << "the interstitial's and the video's";
    EXPECT_EQ(log.Count("Game time stopped (rewarded video)"), 1);
    EXPECT_EQ(log.Count("Game time runs again (rewarded video ended)"), 1);
    EXPECT_TRUE(log.Contains("frame ")) << "led by the frame number";
}
