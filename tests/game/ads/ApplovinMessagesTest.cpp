// The AppLovin controller's reading of the plugin's text messages, against a plugin that only
// records what it is asked to do.
#include <gtest/gtest.h>

#include <string>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"

using namespace game;
using ads_tests::AdsTest;

namespace {

class RecordingPlugin final : public AppLovinPlugin {
public:
    int rewardedLoads = 0, interstitialPreloads = 0;
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    void SetRewardedVideoUsername(const std::string&) override {}
    void PreloadInterstitial() override { ++interstitialPreloads; }
    bool HasPreloadedInterstitial() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedInterstitial() override { ++rewardedLoads; }
    bool IsIncentInterstitialReady() const override { return false; }
    void ShowRewardedInterstitial() override {}
    void ShowAd(float x, float y) override {
        bannerX = x;
        bannerY = y;
    }
    float bannerX = 0, bannerY = 0;
};

}  // namespace

class ApplovinMessages : public AdsTest {};

TEST_F(ApplovinMessages, EachMessageGrantsLoadsOrPreloadsAsItSays) {
    const struct {
        const char* message;
        int grants, loads, preloads;
        const char* logged;
    } cases[] = {
        {"LOADEDREWARDED", 0, 0, 0, "LOADEDREWARDED"},
        {"LOADREWARDEDFAILED", 0, 1, 0, "LOADREWARDEDFAILED"},
        {"HIDDENREWARDED", 0, 1, 0, "HIDDENREWARDED"},
        {"REWARDAPPROVEDINFO|10|coins", 1, 1, 0, "Rewarded 10 coins"},
        {"REWARDAPPROVEDINFO|2.5|gems", 1, 1, 0, "Rewarded 2.5 gems"},
        {"REWARDAPPROVEDINFO|lots", 1, 1, 0, "without amount and currency"},
        {"DISPLAYEDINTER", 0, 0, 0, "DISPLAYEDINTER"},
        {"HIDDENINTER", 0, 0, 1, "HIDDENINTER"},
        {"LOADEDINTER", 0, 0, 0, "LOADEDINTER"},
        {"LOADINTERFAILED", 0, 0, 0, "LOADINTERFAILED"},
        {"SOMETHINGELSE", 0, 0, 0, "SOMETHINGELSE"},
    };
    for (const auto& c : cases) {
        Start();
        RecordingPlugin plugin;
        AppLovin::Install(&plugin);
        int grants = 0;
        ApplovinController::AdResult.Add([&grants](bool watched) { grants += watched ? 1 : 100; });
        harness->LogLines().Clear();
        ApplovinController::Instance()->onAppLovinEventReceived(c.message);
        EXPECT_EQ(grants, c.grants) << c.message;
        EXPECT_EQ(plugin.rewardedLoads, c.loads) << c.message;
        EXPECT_EQ(plugin.interstitialPreloads, c.preloads) << c.message;
        EXPECT_TRUE(harness->LogLines().Contains(c.logged)) << c.message;
        EXPECT_EQ(harness->LogLines().Lines().front().text, c.message) << "the message itself is logged first";
        AppLovin::Install(StandInAdNetwork::Instance());
        ApplovinController::AdResult.Clear();
    }
}

TEST_F(ApplovinMessages, TheControllerListensUnderItsNameAndChecksForAVideoEveryFewSeconds) {
    Start();
    ASSERT_NE(harness->GetEngine().Find("Applovin"), nullptr);
    harness->Step();  // the stand-in's answers to the first loads
    const double start = engine::Time::TimeSinceStart();
    RecordingPlugin plugin;
    AppLovin::Install(&plugin);
    // Checks at 5 and 10 seconds from the controller's start.
    harness->StepSeconds(ApplovinController::Instance()->checkRewardedAdRate * 2 + 0.1 - start);
    EXPECT_EQ(plugin.rewardedLoads, 2) << "one load per check while none is ready";
    AppLovin::SendEvent("REWARD");
    EXPECT_EQ(plugin.rewardedLoads, 3) << "the message reached the controller by its object's name";
    AppLovin::Install(StandInAdNetwork::Instance());
}

TEST_F(ApplovinMessages, TheBannerGoesToTheBottomCentre) {
    Start();
    RecordingPlugin plugin;
    AppLovin::Install(&plugin);
    ApplovinController::Instance()->ShowBanner();
    EXPECT_TRUE(harness->LogLines().Contains("Showing banner ad"));
    EXPECT_EQ(plugin.bannerX, AppLovin::AD_POSITION_CENTER);
    EXPECT_EQ(plugin.bannerY, AppLovin::AD_POSITION_BOTTOM);
    AppLovin::Install(StandInAdNetwork::Instance());
}
