/*
 * Keeps the install button in step with the platform's offer by asking the installer every frame,
 * and opens the prompt on a click.
 */
#include "game/menus/InstallOffer.h"

#include "engine/app/Installer.h"
#include "engine/core/GameObject.h"
#include "game/progress/Verbose.h"

namespace MainMenu {

void InstallOffer::LateUpdate() {
    const engine::Installer* installer = engine::Installer::Current();
    Show(installer && installer->Offered());
}

void InstallOffer::OnClickInstall() {
    engine::Installer* installer = engine::Installer::Current();
    // The offer may have gone since the last LateUpdate, while the button was still visible.
    if (!installer || !installer->Offered()) return;
    game::Verbose::Line("Install prompt opened");
    installer->Prompt();
    Show(installer->Offered());
}

void InstallOffer::Show(bool shown) {
    engine::GameObject* button = _button.Get();
    // Acting only on a change keeps the per-frame call from logging every frame.
    if (!button || button->ActiveSelf() == shown) return;
    button->SetActive(shown);
    game::Verbose::Line(shown ? "Install button shown" : "Install button hidden");
}

}  // namespace MainMenu
