#include "game/menus/UIManager.h"

#include "game/progress/GameManager.h"
#include "game/ui/SharedUIManager.h"

namespace MainMenu {

void UIManager::Awake() {
    _instance = this;
    if (!MyGame::GameManager::HasPendingDailyReward()) return;
    if (game::ShowHidable* reward = game::SharedUIManager::DailyRewardPanel()) reward->Show(true);
}

}  // namespace MainMenu
