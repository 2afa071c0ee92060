#include "game/ads/AdsManager.h"

#include <cstdio>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/common/GameTime.h"
#include "game/progress/PrefManager.h"
#include "game/progress/SceneNames.h"
#include "game/progress/Verbose.h"

namespace game {

namespace {
// The controllers the chosen networks need are part of the content.
void ReportMissing(const char* what) { engine::Log::Error(std::string("AdsManager: no ") + what + " in the scene"); }

}  // namespace

const char* ToString(AdsManager::AD_NETWORK network) {
    switch (network) {
    case AdsManager::AD_NETWORK::Platform: return "Platform";
    case AdsManager::AD_NETWORK::Admob: return "Admob";
    case AdsManager::AD_NETWORK::Applovin: return "Applovin";
    }
    return "?";
}

bool ParseAdNetwork(const std::string& text, AdsManager::AD_NETWORK& out) {
    for (auto n : {AdsManager::AD_NETWORK::Platform, AdsManager::AD_NETWORK::Admob, AdsManager::AD_NETWORK::Applovin})
        if (text == ToString(n)) {
            out = n;
            return true;
        }
    return false;
}

void AdsManager::ShowNormalAd(bool gameover) {
    Verbose::Line("Interstitial requested (", ToString(adGameOverUnit), ")");
    StartCoroutine(ShowNormalAdRoutine(gameover));
}

engine::Routine AdsManager::ShowNormalAdRoutine(bool gameover) {
    co_await engine::Seconds(gameover ? GAME_OVER_WAIT_SECONDS : 0.0f);
    ++counter_gameOver;
    if (counter_gameOver < showAdGameOverCounter) {
        Verbose::Line("Interstitial not due: request ", counter_gameOver, " of ", showAdGameOverCounter);
        co_return;
    }
    const bool shown = ShowInterstitial();
    Verbose::Line(shown ? "Interstitial shown" : "Interstitial not shown: none ready");
    if (shown) counter_gameOver = 0;
}

bool AdsManager::ShowInterstitial() const {
    switch (adGameOverUnit) {
    case AD_NETWORK::Applovin:
        engine::Log::Error("SHOW APPLOVIN");
        if (ApplovinController* applovin = ApplovinController::Instance()) return applovin->ForceShowInterstitialAd();
        ReportMissing("ApplovinController");
        return false;
    case AD_NETWORK::Platform:
        if (PlatformAds* platform = PlatformAds::Instance()) return platform->ForceShowNormalAd();
        ReportMissing("PlatformAds");
        return false;
    case AD_NETWORK::Admob: return false;
    }
    return false;
}

bool AdsManager::isRewardedAdReady() const {
    switch (rewardedUnit) {
    case AD_NETWORK::Platform: return PlatformAds::Instance() && PlatformAds::Instance()->isRewardedAdReady();
    case AD_NETWORK::Applovin:
        return ApplovinController::Instance() && ApplovinController::Instance()->isRewardedVideoAdReady();
    case AD_NETWORK::Admob: return false;
    }
    return false;
}

void AdsManager::ShowRewardedAds() {
    Verbose::Line("Rewarded video requested (", ToString(rewardedUnit), ")");
    GameTime::Hold(TimeHold::RewardedVideo);
    bool shown = false;
    switch (rewardedUnit) {
    case AD_NETWORK::Platform:
        PlatformAds::AdResult.Add(this, &AdsManager::PlatformAds_AdResult);
        if (PlatformAds* platform = PlatformAds::Instance())
            shown = platform->ShowRewardVideo();
        else
            ReportMissing("PlatformAds");
        break;
    case AD_NETWORK::Applovin:
        ApplovinController::AdResult.Add(this, &AdsManager::Applovin_AdResult);
        if (ApplovinController* applovin = ApplovinController::Instance())
            shown = applovin->PreloadOrShowRewardedInterstitial();
        else
            ReportMissing("ApplovinController");
        break;
    case AD_NETWORK::Admob: break;
    }
    _videoUnderWay = shown;
    if (!shown) {
        // No result will come to start game time again, nor to take the handler away: left in
        // place it would answer the next video a second time.
        PlatformAds::AdResult.Remove(this, &AdsManager::PlatformAds_AdResult);
        ApplovinController::AdResult.Remove(this, &AdsManager::Applovin_AdResult);
        GameTime::Release(TimeHold::RewardedVideo);
        Verbose::Line("Rewarded video not shown: none ready");
    }
}

// An AppLovin video closed before its reward brings no result; game time must run again all
// the same.
void AdsManager::Applovin_RewardedHidden() {
    if (!_videoUnderWay) return;
    _videoUnderWay = false;
    GameTime::Release(TimeHold::RewardedVideo);
    Verbose::Line("Rewarded video closed");
}

void AdsManager::OnEnable() { ApplovinController::RewardedHidden.Add(this, &AdsManager::Applovin_RewardedHidden); }
void AdsManager::OnDisable() {
    ApplovinController::RewardedHidden.Remove(this, &AdsManager::Applovin_RewardedHidden);
}

void AdsManager::PlatformAds_AdResult(WatchAdResult result) {
    PlatformAds::AdResult.Remove(this, &AdsManager::PlatformAds_AdResult);
    RewardedResult(result == WatchAdResult::Finished, result == WatchAdResult::Finished  ? "finished"
                                                      : result == WatchAdResult::Skipped ? "skipped"
                                                                                         : "failed");
}

void AdsManager::Applovin_AdResult(bool isWatched) {
    ApplovinController::AdResult.Remove(this, &AdsManager::Applovin_AdResult);
    RewardedResult(isWatched, isWatched ? "watched" : "not watched");
}

void AdsManager::RewardedResult(bool isSuccess, const char* how) {
    // Before the subscribers, whose coin effects run on game time.
    _videoUnderWay = false;
    GameTime::Release(TimeHold::RewardedVideo);
    Verbose::Line("Rewarded video ", how, ": ", isSuccess ? "success" : "no success", ", ", getRewarded, " coins");
    AdResult.Raise(isSuccess, getRewarded);
}

void AdsManager::Update() {
    const engine::InputState& input = engine::Engine::Current().Input();
    if (!input.GetKey(engine::Key::LeftControl) || !input.GetKeyDown(engine::Key::R)) return;
    // Pressed out of the habit of reloading a page, it would lose everything: keep it first.
    std::string kept, error;
    if (!engine::PlayerPrefs::Store().KeepCopy(kept, error)) {
        engine::Log::Error("The stored progress is not erased: no copy of it could be kept (" + error + ")");
        return;
    }
    if (!kept.empty()) engine::Log::Info("The progress about to be erased is kept as " + kept);
    engine::Log::Info("Every stored key erased; back to the first scene");
    PrefManager::Clear();
    Verbose::Line("Scene \"", SceneNames::STARTUP, "\" loads");
    engine::Engine::Current().LoadScene(SceneNames::STARTUP);
}

}  // namespace game
