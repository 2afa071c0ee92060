#include "game/menus/CoinsText.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/ResourceManager.h"

namespace game {

void CoinsText::SetCoins(float value) {
    _coins = value;
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(static_cast<long long>(std::trunc(value))));
}

void CoinsText::Awake() { _text = GetComponent<engine::Text>(); }

void CoinsText::WarmAhead() const {
    if (const engine::Text* text = _text.Get()) text->WarmCharacters("0123456789-");
}

void CoinsText::OnEnable() {
    SetCoins(static_cast<float>(ResourceManager::Coins()));
    // Listens from its first enabling until destroyed; enabled again, it still listens once.
    ResourceManager::CoinsChanged.Remove(this, &CoinsText::ResourceManagerOnCoinChanged);
    ResourceManager::CoinsChanged.Add(this, &CoinsText::ResourceManagerOnCoinChanged);
}

void CoinsText::OnDestroy() { ResourceManager::CoinsChanged.Remove(this, &CoinsText::ResourceManagerOnCoinChanged); }

void CoinsText::ResourceManagerOnCoinChanged(int) {
    const float diff = std::fabs(static_cast<float>(ResourceManager::Coins()) - _coins);
    _coinsChangeSpeed = diff <= static_cast<float>(_maxInstanceUpdateCoinsChange) || _coinChangeTime <= 0.0f
                            ? INSTANT_SPEED
                            : diff / _coinChangeTime;
}

void CoinsText::Update() {
    const auto balance = static_cast<float>(ResourceManager::Coins());
    if (_coins == balance) return;
    const float step = _coinsChangeSpeed * engine::Time::DeltaTime();
    if (std::fabs(balance - _coins) <= step)
        SetCoins(balance);
    else
        SetCoins(_coins + (balance > _coins ? step : -step));
}

}  // namespace game
