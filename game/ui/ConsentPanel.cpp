#include "game/ui/ConsentPanel.h"

#include "engine/core/Log.h"
#include "game/content/GameSettings.h"
#include "game/ui/AddressOpener.h"

namespace game {

void ConsentPanel::Awake() {
    if (engine::Button* button = _privatePolicyBtn.Get())
        button->GetGameObject().SetActive(GameSettings::Default()->PrivatePolicySetting().enable);
}

void ConsentPanel::OnClickPrivacy() {
    AddressOpener::Current().OpenAddress(GameSettings::Default()->PrivatePolicySetting().url);
}

void ConsentPanel::OnClickYes() {
    if (CurrentShowState() == ShowState::HideAnimation) return;
    engine::Log::Error("OnClickYes");
    Hide(true);
}

void ConsentPanel::OnClickNo() {
    if (CurrentShowState() == ShowState::HideAnimation) return;
    engine::Log::Error("OnClickNo");
    Hide(true);
}

}  // namespace game
