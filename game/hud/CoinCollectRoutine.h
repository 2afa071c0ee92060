// The coin collection both coin panels run: burst the coins at the emitter, let them tumble for
// 0.6 s, then send them one per frame along a straight line to the panel's coin target while a
// tick sound counts. Only a picture: it never pays coins. The game panel and the menu panel
// differ only in what they pass (see TickDivisor and the burst point).
#pragma once

#include <memory>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class CoinBlastEffect;

class CoinCollectRoutine {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    // The panel's PlayClipIfCan: plays a set clip at that volume when sound is on.
    using PlayClip = engine::Function<void(const Clip&, float)>;

    static constexpr float TUMBLE_SECONDS = 0.6f;
    static constexpr float TICK_INTERVAL = 0.11f;
    static constexpr float TICK_VOLUME = 0.2f;
    static constexpr float BURST_VOLUME = 0.3f;
    static constexpr float FLIGHT_SPEED_FACTOR = 5.0f;  // × the curve: fractions of the way per second
    static constexpr float MAX_STAGGER = 0.005f;
    static constexpr int GAME_TICK_DIVISOR = 2;
    static constexpr int MENU_TICK_DIVISOR = 4;
    static constexpr int MENU_MAX_COINS = 80;

    // A panel's coin fields.
    struct Setup {
        engine::Ref<CoinBlastEffect> coinBlastEffect;
        engine::Ref<engine::GameObject> coinTarget;  // read every frame of a flight
        engine::AnimationCurve coinCollectCurve;     // speed profile, by fraction of the way
        Clip coinCollectClip;                        // the ticks
        PlayClip playClipIfCan;                      // null: at the main camera when sound is on
    };

    // The routine for `host` to run (flights and ticks start on `host` too and stop with it).
    // `count` coins, count / tickDivisor ticks; with a burst point the emitter moves there first.
    static engine::Routine CollectCoinEnumerator(engine::Component* host, Setup setup, int count, int tickDivisor,
                                                 std::optional<engine::Vector2> burstPoint);

    // The game panel's collection for a completed word: at the emitter, count / 2 ticks.
    static engine::Routine ForWord(engine::Component* host, Setup setup, int count);
    // The menu panel's CollectCoins: the burst clip at 0.3, then at most 80 coins from
    // `screenPoint` with count / 4 ticks, started on `host`.
    static void CollectCoins(engine::Component* host, Setup setup, const Clip& coinsBlastClip, int count,
                             engine::Vector2 screenPoint);

    // The default PlayClip: once at the main camera's position, only when sound is on, with a
    // small variety of pitch and level (AudioManager::Varied).
    static void PlayClipIfSoundOn(const Clip& clip, float volume);
};

}  // namespace game
