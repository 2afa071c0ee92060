// The one entry point for ads: interstitials after a game, at a cadence, and rewarded videos
// with one result event carrying success and the reward amount. Forwards each kind to the
// network chosen for it. Game time stops while a rewarded video plays and runs again when its
// result arrives or when nothing was shown. One per run; later copies remove their object.
// Also the developer's reset shortcut: left Control with R erases every stored key and goes
// back to the first scene.
#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/ads/WatchAdResult.h"
#include "game/progress/Singleton.h"

namespace game {

class AdsManager : public Singleton<AdsManager> {
public:
    enum class AD_NETWORK { Platform = 0, Admob = 1, Applovin = 2 };

    static constexpr float GAME_OVER_WAIT_SECONDS = 0.8f;

    // isSuccess, rewarded. Subscribers add themselves before ShowRewardedAds and remove
    // themselves in their handler.
    using RewardedAdResult = engine::Event<bool, int>;
    static inline RewardedAdResult AdResult;

    // Set as data.
    AD_NETWORK rewardedUnit = AD_NETWORK::Platform;
    int getRewarded = 5;
    AD_NETWORK adGameOverUnit = AD_NETWORK::Platform;
    int showAdGameOverCounter = 1;
    // Interstitial requests since the last one shown.
    int counter_gameOver = 0;

    // After 0.8 s (game over) or at once, counts the request and, every showAdGameOverCounter
    // requests, shows an interstitial; the count starts again only when one was shown.
    void ShowNormalAd(bool gameover);
    bool isRewardedAdReady() const;
    void ShowRewardedAds();
    void ResetCounter() { counter_gameOver = 0; }

    void PlatformAds_AdResult(WatchAdResult result);
    void Applovin_AdResult(bool isWatched);

    void Applovin_RewardedHidden();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Tests: drops every AdResult handler.
    static void ResetForTests() { AdResult.Clear(); }

private:
    engine::Routine ShowNormalAdRoutine(bool gameover);
    bool ShowInterstitial() const;
    void RewardedResult(bool isSuccess, const char* how);

    bool _videoUnderWay = false;  // game time is stopped for it
};

const char* ToString(AdsManager::AD_NETWORK network);
// "Platform", "Admob" or "Applovin"; false for any other text.
bool ParseAdNetwork(const std::string& text, AdsManager::AD_NETWORK& out);

}  // namespace game
