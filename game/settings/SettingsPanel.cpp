/*
 * Fetches the shared panel afresh on each call and keeps no pointer to it.
 */
#include "game/settings/SettingsPanel.h"

#include "game/ui/SharedUIManager.h"

namespace game {

void SettingsPanel::Open() {
    SettingsPanel* panel = SharedUIManager::SettingsPanel();
    if (panel && !panel->Showing()) panel->Show(true);
}

}  // namespace game
