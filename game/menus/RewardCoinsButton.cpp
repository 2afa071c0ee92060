#include "game/menus/RewardCoinsButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/RewardedVideo.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/SharedUIManager.h"

namespace game {
int RewardCoinsButton::Amount() const {
    return RewardedVideo::Coins(_rewardCoins);
}

void RewardCoinsButton::Awake() {
    if (engine::Text* text = _coinsTxt.Get()) text->SetText(std::string(1, '+').append(std::to_string(Amount())));
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) button->onClick.Add(this, &RewardCoinsButton::OnClickButton);
}

void RewardCoinsButton::Update() {
    if (engine::Button* button = _button.Get()) button->SetInteractable(RewardedVideo::Ready());
}

void RewardCoinsButton::OnDestroy() { RewardedVideo::Result().Remove(this, &RewardCoinsButton::AdsManager_AdResult); }

void RewardCoinsButton::OnClickButton() {
    if (!RewardedVideo::Ready()) return;
    // One handler however often it is tapped, so one video pays once.
    RewardedVideo::Result().Remove(this, &RewardCoinsButton::AdsManager_AdResult);
    RewardedVideo::Result().Add(this, &RewardCoinsButton::AdsManager_AdResult);
    RewardedVideo::Show();
}

void RewardCoinsButton::AdsManager_AdResult(bool isSuccess, int) {
    RewardedVideo::Result().Remove(this, &RewardCoinsButton::AdsManager_AdResult);
    if (isSuccess) {
        ResourceManager::AddCoins(Amount());
        return;
    }
    if (PopUpPanel* popUp = SharedUIManager::PopUpPanel(); popUp && !popUp->Showing())
        popUp->ShowAsInfo(NOT_WATCHED_TITLE, RewardedVideo::NOT_WATCHED);
}

}  // namespace game
