#include "game/hud/UIManager.h"

#include "game/hud/GamePlayPanel.h"

namespace Game {

game::GamePlayPanel* UIManager::GamePlayPanel() const { return _gamePlayPanel.Get(); }

void UIManager::SetGamePlayPanel(game::GamePlayPanel* panel) { _gamePlayPanel = panel; }

void UIManager::Awake() { _instance = this; }

}  // namespace Game
