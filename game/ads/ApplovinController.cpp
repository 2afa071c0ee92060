#include "game/ads/ApplovinController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/text/DecimalText.h"
#include "game/ads/AppLovin.h"
#include "engine/text/DecimalFormat.h"

namespace game {

namespace {
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

void ApplovinController::Awake() {
    _instance = this;
    AppLovin::SetSdkKey(SDK_KEY);
    AppLovin::InitializeSdk();
    AppLovin::SetUnityAdListener(OBJECT_NAME);
    AppLovin::SetRewardedVideoUsername(USER_NAME);
    AppLovin::PreloadInterstitial();
    AppLovin::LoadRewardedInterstitial();
}

void ApplovinController::Start() { StartCoroutine(CheckRewardedAdCo()); }

engine::Routine ApplovinController::CheckRewardedAdCo() {
    for (;;) {
        co_await engine::Seconds(checkRewardedAdRate);
        if (!AppLovin::IsIncentInterstitialReady()) AppLovin::LoadRewardedInterstitial();
    }
}

bool ApplovinController::isRewardedVideoAdReady() const { return AppLovin::IsIncentInterstitialReady(); }

bool ApplovinController::PreloadOrShowRewardedInterstitial() {
    if (AppLovin::IsIncentInterstitialReady()) {
        engine::Log::Info("Showing rewarded ad...");
        AppLovin::ShowRewardedInterstitial();
        return true;
    }
    engine::Log::Info("Preloading rewarded ad...");
    AppLovin::LoadRewardedInterstitial();
    return false;
}

bool ApplovinController::ForceShowInterstitialAd() {
    engine::Log::Error("ForceShowInterstitialAd");
    if (!AppLovin::HasPreloadedInterstitial()) return false;
    AppLovin::ShowInterstitial();
    return true;
}

void ApplovinController::ShowBanner() {
    engine::Log::Info("Showing banner ad");
    AppLovin::ShowAd(AppLovin::AD_POSITION_CENTER, AppLovin::AD_POSITION_BOTTOM);
}

void ApplovinController::onAppLovinEventReceived(const std::string& ev) {
    engine::Log::Info(ev);
    if (Contains(ev, "LOADEDREWARDED")) {
        // loaded: nothing to do
    } else if (Contains(ev, "LOADREWARDEDFAILED") || Contains(ev, "HIDDENREWARDED")) {
        AppLovin::LoadRewardedInterstitial();
        if (Contains(ev, "HIDDENREWARDED")) RewardedHidden.Raise();
    } else if (Contains(ev, "REWARD")) {
        AdResult.Raise(true);
        AppLovin::LoadRewardedInterstitial();
        if (Contains(ev, "REWARDAPPROVEDINFO")) LogApprovedReward(ev);
    }
    if (Contains(ev, "DISPLAYEDINTER")) {
        // on screen: nothing to do
    } else if (Contains(ev, "HIDDENINTER")) {
        AppLovin::PreloadInterstitial();
    }
}

// "REWARDAPPROVEDINFO|amount|currency" gives "Rewarded amount currency". A message without a
// readable amount and currency is the plugin's fault: it is reported and the grant stands.
void ApplovinController::LogApprovedReward(const std::string& ev) {
    const size_t first = ev.find('|', ev.find("REWARDAPPROVEDINFO"));
    const size_t second = first == std::string::npos ? std::string::npos : ev.find('|', first + 1);
    if (second == std::string::npos) {
        engine::Log::Error("AppLovin reward message without amount and currency: " + ev);
        return;
    }
    const std::string amountText = ev.substr(first + 1, second - first - 1);
    const std::string currency = ev.substr(second + 1);
    double amount = 0.0;
    if (!engine::ParseDecimal(amountText, amount) || !std::isfinite(amount)) {
        engine::Log::Error("AppLovin reward message with an unreadable amount: " + ev);
        return;
    }
    engine::Log::Info("Rewarded " + engine::FormatGeneral(amount, 15) + " " + currency);
}

}  // namespace game
