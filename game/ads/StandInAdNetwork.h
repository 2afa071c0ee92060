// Our own ad network standing in for both outside ad services on the desktop and in the
// browser. Its "ads" are the AdCard; its AppLovin messages are delivered on the next frame, as
// the plugin's arrive. The mode (one per run, from --ads) makes it always ready, never ready,
// fail every show, or skip every video, so every path can be walked by hand and by tests. As
// real networks do, it has no interstitial for a player's first few games, and a rewarded video
// takes a moment to load, one load at a time.
// One per run: it installs itself behind both service interfaces when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Ref.h"
#include "game/ads/AdCard.h"
#include "game/ads/AppLovin.h"
#include "game/ads/PlatformAdService.h"
#include "game/progress/Singleton.h"

namespace game {

class StandInAdNetwork : public Singleton<StandInAdNetwork>, public PlatformAdService, public AppLovinPlugin {
public:
    enum class Mode { Ready, None, Fail, Skip };

    // The amount named in the stand-in's reward messages.
    static constexpr int REWARD_AMOUNT = 5;
    // A failed load is reported only after this long, as over a network, so a controller that
    // retries at once does not retry every frame.
    static constexpr float FAILED_LOAD_SECONDS = 2.0f;
    // A rewarded video takes this long to load, as over a network; a second load asked for
    // meanwhile joins the one under way, as real networks do.
    static constexpr float REWARDED_LOAD_SECONDS = 1.0f;
    // Networks seldom fill an interstitial for a player they have just met: none is ready
    // until this many games have been played.
    static constexpr int NEW_PLAYER_GAMES = 5;
    static bool NewPlayer();

    static Mode CurrentMode() { return _mode; }
    static void SetMode(Mode mode) { _mode = mode; }
    // "ready", "none", "fail" or "skip"; false for any other text.
    static bool ParseMode(const std::string& text, Mode& out);

    void SetCard(AdCard* card) { _card = card; }
    AdCard* Card() const { return _card.Get(); }

    void Update() override;
    void OnDestroy() override;

    // The engine maker's ad service.
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ResultCallback callback) override;
    bool IsShowing() const override;

    // The AppLovin plugin.
    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void InitializeSdk() override;
    void SetRewardedVideoUsername(const std::string&) override {}
    void PreloadInterstitial() override;
    bool HasPreloadedInterstitial() const override { return _interstitialLoaded && !NewPlayer(); }
    void ShowInterstitial() override;
    void LoadRewardedInterstitial() override;
    bool IsIncentInterstitialReady() const override { return _rewardedLoaded; }
    void ShowRewardedInterstitial() override;
    void ShowAd(float x, float y) override;

protected:
    void OnInit() override;

private:
    // Delivered on the next frame, or `delay` seconds of real time from now.
    enum class Effect { None, RewardedLoaded, RewardedLoadFailed };
    void Post(std::string message, float delay = 0.0f, Effect effect = Effect::None) {
        _outbox.push_back({std::move(message), _clock + delay, effect});
    }
    // Runs `then` on the next frame, as an outside service answers.
    void Later(engine::Function<void()> then) { _later.push_back(std::move(then)); }

    static inline Mode _mode = Mode::Ready;
    engine::Ref<AdCard> _card;
    std::string _sdkKey;
    bool _interstitialLoaded = false;
    bool _rewardedLoaded = false;
    bool _rewardedLoading = false;
    struct Message {
        std::string text;
        double due;
        Effect effect;  // applied as the message arrives
    };
    std::vector<Message> _outbox;
    double _clock = 0.0;  // unscaled seconds since it started
    std::vector<engine::Function<void()>> _later;
};

}  // namespace game
