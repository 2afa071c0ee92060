#include "game/ads/PlatformAds.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {

namespace {
bool Ready(const std::string& placement) {
    const PlatformAdService* service = PlatformAdService::Current();
    return service && service->IsReady(placement);
}
}  // namespace

void PlatformAds::Start() {
    if (PlatformAdService* service = PlatformAdService::Current(); service && service->IsSupported())
        service->Initialize(PLATFORM_ANDROID_ID, isTestMode);
}

bool PlatformAds::isRewardedAdReady() const { return Ready(REWARDED_PLACEMENT); }

bool PlatformAds::ShowRewardVideo() {
    if (!allowWatch || !Ready(REWARDED_PLACEMENT)) return false;
    PlatformAdService* service = PlatformAdService::Current();
    // With another ad on screen nothing is shown and no result will come to let the next video
    // through, so the way stays open.
    if (service->IsShowing()) return false;
    allowWatch = false;
    engine::Ref<PlatformAds> self = this;
    service->Show(REWARDED_PLACEMENT, [self](PlatformAdService::ShowResult result) {
        if (PlatformAds* ads = self.Get()) ads->HandleShowResult(result);
    });
    return true;
}

bool PlatformAds::ForceShowNormalAd() {
    if (!Ready("")) return false;
    PlatformAdService::Current()->Show("", {});
    return true;
}

void PlatformAds::ShowNormalAd() { ForceShowNormalAd(); }

void PlatformAds::HandleShowResult(PlatformAdService::ShowResult result) {
    switch (result) {
    case PlatformAdService::ShowResult::Failed:
        engine::Log::Error("The ad failed to be shown.");
        AdResult.Raise(WatchAdResult::Failed);
        break;
    case PlatformAdService::ShowResult::Skipped:
        engine::Log::Info("The ad was skipped before reaching the end.");
        AdResult.Raise(WatchAdResult::Skipped);
        break;
    case PlatformAdService::ShowResult::Finished:
        engine::Log::Info("The ad was successfully shown.");
        AdResult.Raise(WatchAdResult::Finished);
        break;
    }
    allowWatch = true;
}

}  // namespace game
