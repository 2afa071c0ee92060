// The coin counter: a text label that follows the balance. A change of up to
// _maxInstanceUpdateCoinsChange coins shows at once; a larger one counts through in
// _coinChangeTime seconds of game time (so it waits while the game is paused). The label shows the
// moving value truncated toward zero, so counting down from 20 shows 19 at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CoinsText : public engine::Component {
public:
    static constexpr float INSTANT_SPEED = 100000.0f;  // coins per second: there practically at once

    // Authored.
    void SetMaxInstanceUpdateCoinsChange(int coins) { _maxInstanceUpdateCoinsChange = coins; }
    void SetCoinChangeTime(float seconds) { _coinChangeTime = seconds; }

    float Coins() const { return _coins; }
    void SetCoins(float value);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    // Every digit the count can show, at the label's size.
    void WarmAhead() const override;

    void ResourceManagerOnCoinChanged(int coins);

private:
    int _maxInstanceUpdateCoinsChange = 1;
    float _coinChangeTime = 0.3f;
    engine::Ref<engine::Text> _text;
    float _coins = 0.0f;
    float _coinsChangeSpeed = 0.0f;
};

}  // namespace game
