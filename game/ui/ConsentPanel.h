// Asks for consent with "Yes" and "No" and offers the privacy policy when the settings enable
// it. The answer is only logged: nothing in the game reads it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/ShowHidable.h"

namespace game {

class ConsentPanel : public ShowHidable {
public:
    // Authored.
    void SetPrivatePolicyButton(engine::Button* button) { _privatePolicyBtn = button; }

    // Button handlers; Yes and No on a panel already on its way out are ignored.
    void OnClickYes();
    void OnClickNo();
    void OnClickPrivacy();

    // Shows the privacy policy button only when the setting is enabled.
    void Awake() override;

private:
    engine::Ref<engine::Button> _privatePolicyBtn;
};

}  // namespace game
