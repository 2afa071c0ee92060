// A working scene for the play presentation's effects: the screen-edge progress bar at 0.6 and
// a coin collection every couple of seconds from the middle of the screen to the coin counter
// at the top, with its ticks; a sound button in the top-left corner switches them off. P fills
// the bar, B bursts five loose coins, C takes a screenshot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CoinBlastEffect;
class ScreenEdgeProgressBar;

class EffectsScene : public engine::Component {
public:
    static constexpr const char* NAME = "Effects";
    static constexpr float START_PROGRESS = 0.6f;
    static constexpr int COINS_PER_BURST = 14;
    static constexpr float FIRST_BURST_AT = 0.2f;
    static constexpr float BURST_INTERVAL = 2.5f;

    static void Build(engine::Scene& scene);

    void Start() override;
    void Update() override;

private:
    engine::Ref<ScreenEdgeProgressBar> _bar;
    engine::Ref<CoinBlastEffect> _effect;
    engine::Ref<engine::GameObject> _coinTarget;
    float _untilBurst = FIRST_BURST_AT;
};

}  // namespace game
