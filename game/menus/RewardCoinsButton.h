// A button that pays coins for watching a rewarded video: "+{amount}", usable only while a video
// is ready, paying once per video that is watched to the end. The amount is the ads manager's
// reward when there is one, otherwise the authored _rewardCoins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class RewardCoinsButton : public engine::Component {
public:
    static constexpr const char* NOT_WATCHED_TITLE = "Reward video";
    // Authored.
    void SetRewardCoins(int coins) { _rewardCoins = coins; }
    void SetCoinsText(engine::Text* t) { _coinsTxt = t; }

    int Amount() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickButton();
    void AdsManager_AdResult(bool isSuccess, int rewarded);

private:
    int _rewardCoins = 0;
    engine::Ref<engine::Text> _coinsTxt;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
