#include "game/menus/RewardedVideo.h"

#include "game/ads/AdsManager.h"

namespace game::RewardedVideo {
namespace {

Source* s_installed = nullptr;

// The ads manager of the run; without one no video is ever ready.
class AdsManagerVideos final : public Source {
public:
    bool Ready() override {
        const AdsManager* ads = AdsManager::Instance();
        return ads && ads->isRewardedAdReady();
    }
    void Show() override {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAds();
    }
    int Coins(int fallback) override {
        const AdsManager* ads = AdsManager::Instance();
        return ads ? ads->getRewarded : fallback;
    }
};

Source& Current() {
    static AdsManagerVideos ads;
    return s_installed ? *s_installed : ads;
}

}  // namespace

void Install(Source* source) { s_installed = source; }

bool Ready() { return Current().Ready(); }

void Show() { Current().Show(); }

ResultEvent& Result() { return AdsManager::AdResult; }

int Coins(int fallback) { return Current().Coins(fallback); }

}  // namespace game::RewardedVideo
