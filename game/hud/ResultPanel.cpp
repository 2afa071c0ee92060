#include "game/hud/ResultPanel.h"

#include <utility>

namespace Game {

void ResultPanel::ShowForChoice(bool animate, Callback completed) {
    ShowHidable::Show(animate, std::move(completed));
    _choiceMade = false;
}

bool ResultPanel::TakeChoice() {
    if (_choiceMade || CurrentShowState() == game::ShowState::HideAnimation) return false;
    _choiceMade = true;
    return true;
}

}  // namespace Game
