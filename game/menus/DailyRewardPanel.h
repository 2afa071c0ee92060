// The shared panel that offers the daily reward: collect it, or watch a rewarded video to collect
// it twice over. The double button is there only while a video is ready when the panel opens. A
// video that fails or is skipped leaves the panel open with both choices. The game manager keeps
// the reward's rules and pays it; this panel shows the amount and bursts the coins (15 to 35 of
// them, only a picture) into the menu's counter.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ShowHidable.h"

namespace game {

class DailyRewardPanel : public ShowHidable {
public:
    static constexpr int MIN_BURST = 15;
    static constexpr int MAX_BURST = 35;

    // Authored.
    void SetCollectButton(engine::Button* b) { _collectBtn = b; }
    void SetDoubleButton(engine::Button* b) { _doubleBtn = b; }
    void SetCoinsText(engine::Text* t) { _coinsTxt = t; }
    // Optional: the card's message, which says so when a video was not watched.
    void SetMessageText(engine::Text* t) { _messageTxt = t; }

    int Coins() const { return _coins; }
    void SetCoins(int value);

    void Awake() override;
    void OnDestroy() override;

    // Refused with engine::InvalidOperationError while no reward is pending.
    void Show(bool animate, Callback completed = {}) override;

    void OnClickCollect();
    void OnClickDouble();
    void AdsManager_AdResult(bool isSuccess, int rewarded);
    // Bursts the coins from the panel into the first active coin effect listener, if any.
    void ShowCoinCollectEffect(int coins);

private:
    engine::Ref<engine::Button> _collectBtn;
    engine::Ref<engine::Button> _doubleBtn;
    engine::Ref<engine::Text> _coinsTxt;
    engine::Ref<engine::Text> _messageTxt;
    int _coins = 0;
};

}  // namespace game
