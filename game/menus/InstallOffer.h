// The menu's Install button: shown while the platform offers to install the game as an app, and
// gone once the offer is used or withdrawn (the app installed). Sits beside the button, not on
// it, so that it still looks while the button is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MainMenu {

class InstallOffer final : public engine::Component {
public:
    // Authored: the button shown and hidden; its click calls OnClickInstall.
    void SetButton(engine::GameObject* button) { _button = button; }

    void LateUpdate() override;
    void OnClickInstall();

private:
    void Show(bool shown);

    engine::Ref<engine::GameObject> _button;
};

}  // namespace MainMenu
