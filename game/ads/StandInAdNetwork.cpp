#include "game/ads/StandInAdNetwork.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/GameManager.h"
#include "engine/text/DecimalFormat.h"

namespace game {

using Result = PlatformAdService::ShowResult;

bool StandInAdNetwork::ParseMode(const std::string& text, Mode& out) {
    static const std::pair<const char*, Mode> names[] = {
        {"ready", Mode::Ready}, {"none", Mode::None}, {"fail", Mode::Fail}, {"skip", Mode::Skip}};
    for (const auto& [name, mode] : names)
        if (text == name) {
            out = mode;
            return true;
        }
    return false;
}

void StandInAdNetwork::OnInit() {
    PlatformAdService::Install(this);
    AppLovin::Install(this);
}

void StandInAdNetwork::OnDestroy() {
    if (PlatformAdService::Current() == this) PlatformAdService::Install(nullptr);
    if (AppLovin::Installed() == this) AppLovin::Install(nullptr);
}

void StandInAdNetwork::Update() {
    // Taken first: what they do may post more, for the next frame.
    const auto later = std::exchange(_later, {});
    for (const auto& then : later) then();
    _clock += engine::Time::UnscaledDeltaTime();
    std::vector<Message> due;
    for (auto it = _outbox.begin(); it != _outbox.end();) {
        if (it->due <= _clock) {
            due.push_back(std::move(*it));
            it = _outbox.erase(it);
        } else {
            ++it;
        }
    }
    for (const Message& message : due) {
        if (message.effect != Effect::None) {
            _rewardedLoading = false;
            _rewardedLoaded = message.effect == Effect::RewardedLoaded;
        }
        AppLovin::SendEvent(message.text);
    }
}

// ---- the engine maker's ad service

void StandInAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    engine::Log::Info("Stand-in ad service started for game " + gameId + (testMode ? " in test mode" : ""));
}

// The count already holds the game that has just ended when its interstitial is asked for.
bool StandInAdNetwork::NewPlayer() { return MyGame::GameManager::TOTAL_GAME_COUNT() <= NEW_PLAYER_GAMES; }

bool StandInAdNetwork::IsReady(const std::string& placement) const {
    if (placement.empty() && NewPlayer()) return false;
    return _mode != Mode::None && !IsShowing();
}

bool StandInAdNetwork::IsShowing() const {
    const AdCard* card = _card.Get();
    return card && card->IsOpen();
}

void StandInAdNetwork::Show(const std::string& placement, ResultCallback callback) {
    const bool video = !placement.empty();
    auto answer = [this, callback](Result r) {
        if (callback) Later([callback, r] { callback(r); });
    };
    AdCard* card = _card.Get();
    if (!IsReady(placement) || !card || _mode == Mode::Fail) return answer(Result::Failed);
    if (video && _mode == Mode::Skip) return answer(Result::Skipped);
    card->Open(video ? AdCard::Kind::Rewarded : AdCard::Kind::Interstitial, [callback](bool finished) {
        if (callback) callback(finished ? Result::Finished : Result::Skipped);
    });
}

// ---- the AppLovin plugin

void StandInAdNetwork::InitializeSdk() { engine::Log::Info("Stand-in AppLovin SDK started"); }

void StandInAdNetwork::PreloadInterstitial() {
    _interstitialLoaded = _mode != Mode::None;
    if (_interstitialLoaded)
        Post("LOADEDINTER");
    else
        Post("LOADINTERFAILED", FAILED_LOAD_SECONDS);
}

void StandInAdNetwork::ShowInterstitial() {
    AdCard* card = _card.Get();
    if (!HasPreloadedInterstitial() || !card || IsShowing()) return;
    _interstitialLoaded = false;
    if (_mode == Mode::Fail) return Post("HIDDENINTER");
    Post("DISPLAYEDINTER");
    card->Open(AdCard::Kind::Interstitial, [this](bool) { Post("HIDDENINTER"); });
}

void StandInAdNetwork::LoadRewardedInterstitial() {
    if (_rewardedLoaded || _rewardedLoading) return;
    _rewardedLoading = true;
    if (_mode != Mode::None)
        Post("LOADEDREWARDED", REWARDED_LOAD_SECONDS, Effect::RewardedLoaded);
    else
        Post("LOADREWARDEDFAILED", FAILED_LOAD_SECONDS, Effect::RewardedLoadFailed);
}

void StandInAdNetwork::ShowRewardedInterstitial() {
    AdCard* card = _card.Get();
    if (!_rewardedLoaded || !card || IsShowing()) return;
    _rewardedLoaded = false;
    if (_mode == Mode::Fail || _mode == Mode::Skip) return Post("HIDDENREWARDED");
    card->Open(AdCard::Kind::Rewarded, [this](bool finished) {
        if (finished) Post("REWARDAPPROVEDINFO|" + std::to_string(REWARD_AMOUNT) + "|coins");
        Post("HIDDENREWARDED");
    });
}

void StandInAdNetwork::ShowAd(float x, float y) {
    engine::Log::Info("Stand-in banner at " + engine::FormatFixed(x, 6) + ", " + engine::FormatFixed(y, 6) + " (not drawn)");
}

}  // namespace game
