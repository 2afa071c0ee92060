#include "game/showcase/ShowcaseOpener.h"

#include "game/ui/ConsentPanel.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"

namespace game {

void ShowcaseOpener::Start() {
    switch (_which) {
    case Panel::Confirmation:
        SharedUIManager::PopUpPanel()->ShowAsConfirmation("Unlock Animals?",
                                                          "Spend 100 diamonds to unlock this category?", [](bool) {});
        break;
    case Panel::Info:
        SharedUIManager::PopUpPanel()->ShowAsInfo(
            "Diamonds?", "You don't have enough diamonds to Unlock this Category.Keep Playing to collect Diamonds");
        break;
    case Panel::Rating: SharedUIManager::RatingPopUp()->Show(true); break;
    case Panel::Consent: SharedUIManager::ConsentPanel()->Show(true); break;
    case Panel::Loading: SharedUIManager::LoadingPanel()->Show(true); break;
    case Panel::Settings: SettingsPanel::Open(); break;
    }
}

}  // namespace game
