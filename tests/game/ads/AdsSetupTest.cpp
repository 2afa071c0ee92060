// The asset "Ads" as shipped, and the problems a bad one is refused with.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "game/ads/AdsSetup.h"
#include "game/content/ContentReader.h"
#include "game/scenes/GameContent.h"

using namespace game;

namespace {

// The document is edited with nlohmann-json and read back as the game reads its files.
std::string ProblemsOf(const nlohmann::json& document) {
    ContentReader reader("Ads.json");
    AdsSetup::Read(engine::Assets::Parse(document.dump(), "Ads.json"), reader);
    std::string all;
    for (const std::string& p : reader.Problems()) all += p + "\n";
    return all;
}

nlohmann::json Good() {
    return nlohmann::json::parse(R"({
      "AdsManager": {"rewardedUnit": "Applovin", "getRewarded": 7, "adGameOverUnit": "Admob", "showAdGameOverCounter": 2},
      "ApplovinController": {"SDK_KEY": ")" + std::string(AdsSetup::SDK_KEY_LENGTH, 'k') + R"(", "checkRewardedAdRate": 4},
      "PlatformAds": {"isTestMode": false}})");
}

}  // namespace

TEST(AdsSetup, AGoodAssetIsReadAsWritten) {
    ContentReader reader("Ads.json");
    const AdsSetup s = AdsSetup::Read(engine::Assets::Parse(Good().dump(), "Ads.json"), reader);
    EXPECT_FALSE(reader.HasProblems());
    EXPECT_EQ(s.rewardedUnit, AdsManager::AD_NETWORK::Applovin);
    EXPECT_EQ(s.getRewarded, 7);
    EXPECT_EQ(s.adGameOverUnit, AdsManager::AD_NETWORK::Admob);
    EXPECT_EQ(s.showAdGameOverCounter, 2);
    EXPECT_EQ(s.sdkKey.size(), AdsSetup::SDK_KEY_LENGTH);
    EXPECT_EQ(s.checkRewardedAdRate, 4);
    EXPECT_FALSE(s.isTestMode);
}

TEST(AdsSetup, BadValuesAreNamedWithTheirPlace) {
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* problem;
    } cases[] = {
        {"/AdsManager/rewardedUnit", "Unity", "AdsManager.rewardedUnit: expected \"Platform\", \"Admob\" or \"Applovin\""},
        {"/AdsManager/showAdGameOverCounter", 0, "AdsManager.showAdGameOverCounter: must be 1 or more"},
        {"/AdsManager/getRewarded", -1, "AdsManager.getRewarded: must be 0 or more"},
        {"/ApplovinController/SDK_KEY", "short", "ApplovinController.SDK_KEY: expected 86"},
        {"/ApplovinController/SDK_KEY", std::string(AdsSetup::SDK_KEY_LENGTH, '-'), "ApplovinController.SDK_KEY"},
        {"/ApplovinController/checkRewardedAdRate", 0, "checkRewardedAdRate: must be 1 or more"},
    };
    for (const auto& c : cases) {
        nlohmann::json document = Good();
        document[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_NE(ProblemsOf(document).find(c.problem), std::string::npos) << c.pointer << "\n" << ProblemsOf(document);
    }
}

TEST(AdsSetup, TheShippedContentIncludingAdsIsSound) {
    EXPECT_TRUE(CheckGameContent(std::string(WG_SOURCE_DIR) + "/content").empty());
}
