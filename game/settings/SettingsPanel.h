// The settings panel: a switch for every setting and a way back. One panel for the whole run,
// among the shared panels, so the menu and a game (the pause panel) open the same one.
#pragma once

#include "game/ui/ShowHidable.h"

namespace game {

class SettingsPanel : public ShowHidable {
public:
    static constexpr const char* TITLE = "Settings";
    static constexpr const char* DONE = "Done";

    // Shows the run's settings panel, animated; does nothing while it is already up or when
    // no shared panels exist. What the menu's gear and the pause panel's gear call.
    static void Open();
};

}  // namespace game
