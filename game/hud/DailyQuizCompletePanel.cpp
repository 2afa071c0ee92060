#include "game/hud/DailyQuizCompletePanel.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"

namespace Game {

void DailyQuizCompletePanel::SetMainMenuBtn(engine::Button* button) {
    if (engine::Button* old = _mainMenuBtn.Get()) old->onClick.Remove(this, &DailyQuizCompletePanel::OnClickMainMenu);
    _mainMenuBtn = button;
    if (button) button->onClick.Add(this, &DailyQuizCompletePanel::OnClickMainMenu);
}

void DailyQuizCompletePanel::Show(bool animate, Callback completed) {
    if (Showing()) throw engine::InvalidOperationError("Show: panel " + Name() + " is already visible");
    if (engine::Text* t = _dailyQuizRewardTxt.Get()) t->SetText(std::to_string(_dailyQuizReward));
    game::ResourceManager::AddCoins(_dailyQuizReward);
    ShowHidable::Show(animate, std::move(completed));
    _choiceMade = false;
}

void DailyQuizCompletePanel::OnClickMainMenu() {
    if (_choiceMade || CurrentShowState() == game::ShowState::HideAnimation) return;
    _choiceMade = true;
    MyGame::GameManager::LoadScene(game::SceneNames::MAIN_MENU, true, 1.0f);
}

}  // namespace Game
