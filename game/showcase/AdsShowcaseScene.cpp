/*
 * Registers two scenes that differ only in the ad they ask for. Each builds the run's singletons
 * and a plain screen, then adds an opener whose Start makes the request. The line on the screen is
 * what shows once the ad has gone.
 */
#include "game/showcase/AdsShowcaseScene.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/SimpleScreen.h"

namespace game {
namespace {

class AdsShowcaseOpener final : public engine::Component {
public:
    explicit AdsShowcaseOpener(bool rewarded) : _rewarded(rewarded) {}
    void Start() override {
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        if (!_rewarded) return ads->ShowNormalAd(false);
        // Subscribed before the video is requested, because it may end at once and its result
        // would be missed.
        _handler = AdsManager::AdResult.Add([](bool success, int rewarded) {
            engine::Log::Info(std::string("Rewarded video result: ") + (success ? "success, " : "no success, ") +
                              std::to_string(rewarded) + " coins");
        });
        ads->ShowRewardedAds();
    }
    void OnDestroy() override {
        // Zero means no handler was added, as in the interstitial scene. The event belongs to the
        // class, so the handler would otherwise outlive this object.
        if (_handler) AdsManager::AdResult.Remove(_handler);
    }

private:
    bool _rewarded;
    unsigned long long _handler = 0;
};

void Register(engine::Engine& engine, const char* name, bool rewarded) {
    // The engine is captured by reference and must outlive the registered scene.
    engine.RegisterScene(name, [&engine, rewarded](engine::Scene&) {
        BuildRunSingletons(engine, MainScene::Settings::Default()->coinRewardForWord);
        engine::GameObject& screen = SimpleScreen::Screen(engine, "Screen", SimpleScreen::BACKGROUND);
        SimpleScreen::Line(screen, "Title", rewarded ? "After the video" : "After the ad", 0.0f, 80.0f,
                           SimpleScreen::INK);
        engine.CreateGameObject("AdsShowcaseOpener")->AddComponent<AdsShowcaseOpener>(rewarded);
    });
}

}  // namespace

void RegisterAdsShowcaseScenes(engine::Engine& engine) {
    Register(engine, "AdsInterstitial", false);
    Register(engine, "AdsRewarded", true);
}

}  // namespace game
