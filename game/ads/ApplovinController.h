// The controller over the AppLovin plugin: starts the SDK, keeps an interstitial and a rewarded
// video loaded, shows them when asked and turns the plugin's text messages into AdResult. Its
// object must be named "Applovin", the name the plugin's messages are sent to.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class ApplovinController : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "Applovin";
    static constexpr const char* USER_NAME = "demo_user";

    // Raised with true for every reward the plugin grants; the plugin never reports a failure.
    static inline engine::Event<bool> AdResult;
    // Raised when a rewarded video has gone from the screen, granted or not: the plugin says
    // nothing else about a video closed early.
    static inline engine::Event<> RewardedHidden;

    // The controller created last; null once it is gone.
    static ApplovinController* Instance() { return _instance.Get(); }

    // Set as data before Awake: the SDK key (a setting of the content) and the seconds between
    // checks that a rewarded video is loaded.
    std::string SDK_KEY;
    int checkRewardedAdRate = 5;

    void Awake() override;
    void Start() override;

    bool isRewardedVideoAdReady() const;
    // Shows a loaded rewarded video and returns true; otherwise loads one and returns false.
    bool PreloadOrShowRewardedInterstitial();
    // Shows the preloaded interstitial; false when none is loaded.
    bool ForceShowInterstitialAd();
    void ShowBanner();
    void onAppLovinEventReceived(const std::string& ev);

    // Tests: drops every AdResult handler.
    static void ResetForTests() {
        AdResult.Clear();
        RewardedHidden.Clear();
    }

private:
    engine::Routine CheckRewardedAdCo();
    static void LogApprovedReward(const std::string& ev);

    static inline engine::Ref<ApplovinController> _instance;
};

}  // namespace game
