// The wrapper over the engine maker's ad service: one per run (later copies remove their whole
// object), started with the Android game id when the service works on the device. Interstitials
// use the default placement, rewarded videos "rewardedVideo"; a video's end raises AdResult.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/ads/PlatformAdService.h"
#include "game/ads/WatchAdResult.h"
#include "game/progress/Singleton.h"

namespace game {

class PlatformAds : public Singleton<PlatformAds> {
public:
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

    static inline engine::Event<WatchAdResult> AdResult;

    // Set as data: the game ids of the two stores (only Android's is used) and test mode.
    std::string PLATFORM_ANDROID_ID;
    std::string PLATFORM_IOS_ID;
    bool isTestMode = true;
    // No rewarded video of this service is under way.
    bool allowWatch = true;

    void Start() override;

    bool isRewardedAdReady() const;
    // Shows a rewarded video when one is ready and none is under way; returns whether a result
    // will follow.
    bool ShowRewardVideo();
    bool ShowRewardedAd() { return ShowRewardVideo(); }
    // Shows an interstitial of the default placement; false when none is ready.
    bool ForceShowNormalAd();
    void ShowNormalAd();
    void HandleShowResult(PlatformAdService::ShowResult result);

    // Tests: drops every AdResult handler.
    static void ResetForTests() { AdResult.Clear(); }
};

}  // namespace game
