#include "game/hud/CoinCollectRoutine.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/common/AudioManager.h"
#include "game/settings/Settings.h"

namespace game {
namespace {

// Straight to wherever the target is this frame, at the curve's speed (times 5) by fraction of
// the way; the coin goes when it arrives. The value steps as a function-speed tween's does:
// move towards 1 by speed × frame delta, the last frame exactly at 1.
engine::Routine Flight(engine::Ref<CoinEffectTileUI> coin, engine::Ref<engine::GameObject> target,
                       engine::AnimationCurve curve) {
    const engine::Vector3 start = coin->GetTransform().Position();
    engine::Vector3 to = target ? target->GetTransform().Position() : start;
    // With less motion the coin sits on the target from the burst on and fades out in the
    // flight's time instead.
    engine::CanvasGroup* fade = Settings::ReducedMotion() ? coin->GetComponent<engine::CanvasGroup>() : nullptr;
    float n = 0.0f;
    for (;;) {
        const float speed = curve.Evaluate(n) * CoinCollectRoutine::FLIGHT_SPEED_FACTOR;
        n = engine::mathf::MoveTowards(n, 1.0f, speed * engine::Time::DeltaTime());
        CoinEffectTileUI* c = coin.Get();
        if (!c) co_return;
        if (engine::GameObject* t = target.Get()) to = t->GetTransform().Position();
        if (fade) fade->SetAlpha(1.0f - n);
        else c->GetTransform().SetPosition(engine::Vector3::Lerp(start, to, n));
        if (n >= 1.0f) {
            engine::Destroy(&c->GetGameObject());
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// No burst, no tumble, no growth: the coins appear on their target, whole.
void PlaceStill(const engine::RecycledVector<engine::Ref<CoinEffectTileUI>>& coins, engine::GameObject* target) {
    for (const engine::Ref<CoinEffectTileUI>& ref : coins) {
        CoinEffectTileUI* coin = ref.Get();
        if (!coin) continue;
        coin->SetSimulate(false);
        engine::Transform& t = coin->GetTransform();
        if (target) t.SetPosition(target->GetTransform().Position());
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(engine::Quaternion::Identity());
        if (!coin->GetComponent<engine::CanvasGroup>()) coin->GetGameObject().AddComponent<engine::CanvasGroup>();
    }
}

// The counting ticks: one, then a pause, `count` times (as ForDelayEnumerator without a delayed
// start). Holds what it plays in its own frame rather than in a callback's allocation.
engine::Routine Ticks(CoinCollectRoutine::PlayClip play, CoinCollectRoutine::Clip clip, int count) {
    for (int i = 0; i < count; ++i) {
        play(clip, CoinCollectRoutine::TICK_VOLUME);
        co_await engine::Seconds(CoinCollectRoutine::TICK_INTERVAL);
    }
}

}  // namespace

void CoinCollectRoutine::PlayClipIfSoundOn(const Clip& clip, float volume) {
    if (!clip || !AudioManager::IsSoundEnable()) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 at = camera ? camera->GetTransform().Position() : engine::Vector3{};
    AudioManager::PlayClipAtPoint(clip, at, volume, AudioManager::Varied());
}

engine::Routine CoinCollectRoutine::CollectCoinEnumerator(engine::Component* hostComponent, Setup setup, int count,
                                                          int tickDivisor, std::optional<engine::Vector2> burstPoint) {
    const engine::Ref<engine::Component> host(hostComponent);
    CoinBlastEffect* effect = setup.coinBlastEffect.Get();
    if (burstPoint && effect) effect->GetTransform().SetPosition({burstPoint->x, burstPoint->y, 0});
    engine::RecycledVector<engine::Ref<CoinEffectTileUI>> coins;
    if (effect) coins = effect->Blash(count);  // the same draws with less motion too
    if (Settings::ReducedMotion()) PlaceStill(coins, setup.coinTarget.Get());
    co_await engine::Seconds(TUMBLE_SECONDS);

    if (!host) co_return;
    PlayClip play = setup.playClipIfCan ? std::move(setup.playClipIfCan) : PlayClip(&PlayClipIfSoundOn);
    const int ticks = tickDivisor > 0 ? count / tickDivisor : 0;
    host->StartCoroutine(Ticks(std::move(play), setup.coinCollectClip, ticks));

    for (const engine::Ref<CoinEffectTileUI>& coin : coins) {
        if (!host) co_return;
        if (coin) host->StartCoroutine(Flight(coin, setup.coinTarget, setup.coinCollectCurve));
        co_await engine::Seconds(engine::Random::Range(0.0f, MAX_STAGGER));
    }
}

engine::Routine CoinCollectRoutine::ForWord(engine::Component* host, Setup setup, int count) {
    return CollectCoinEnumerator(host, std::move(setup), count, GAME_TICK_DIVISOR, std::nullopt);
}

void CoinCollectRoutine::CollectCoins(engine::Component* host, Setup setup, const Clip& coinsBlastClip, int count,
                                      engine::Vector2 screenPoint) {
    const PlayClip play = setup.playClipIfCan ? setup.playClipIfCan : PlayClip(&PlayClipIfSoundOn);
    play(coinsBlastClip, BURST_VOLUME);
    host->StartCoroutine(CollectCoinEnumerator(host, std::move(setup), std::min(count, MENU_MAX_COINS),
                                               MENU_TICK_DIVISOR, screenPoint));
}

}  // namespace game
