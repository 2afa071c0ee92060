// The content asset "Ads": the values set on the ads manager and the two controllers (the
// networks for each kind of ad, the reward, the interstitial cadence, the AppLovin SDK key and
// its readiness checks, test mode). The platform service's game ids are GameSettings' own.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "game/ads/AdsManager.h"

namespace game {

class ContentReader;

struct AdsSetup {
    static constexpr const char* DEFAULT_NAME = "Ads";
    static constexpr size_t SDK_KEY_LENGTH = 86;

    AdsManager::AD_NETWORK rewardedUnit = AdsManager::AD_NETWORK::Platform;
    int getRewarded = 5;
    AdsManager::AD_NETWORK adGameOverUnit = AdsManager::AD_NETWORK::Platform;
    int showAdGameOverCounter = 1;
    std::string sdkKey;
    int checkRewardedAdRate = 5;
    bool isTestMode = true;

    // Throws engine::FormatError naming the file and the place of every problem.
    static std::shared_ptr<const AdsSetup> Default();
    static AdsSetup Read(const engine::Json& document, ContentReader& reader);
};

}  // namespace game
