#include "game/hud/DailyQuizCompletePanel.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"

namespace Game {

void DailyQuizCompletePanel::SetMainMenuBtn(engine::Button* button) {
    BindButton(_mainMenuBtn, button, &DailyQuizCompletePanel::OnClickMainMenu);
}

void DailyQuizCompletePanel::Show(bool animate, Callback completed) {
    if (Showing()) throw engine::InvalidOperationError("Show: panel " + Name() + " is already visible");
    if (engine::Text* t = _dailyQuizRewardTxt.Get()) t->SetText(std::to_string(_dailyQuizReward));
    game::ResourceManager::AddCoins(_dailyQuizReward);
    ShowForChoice(animate, std::move(completed));
}

void DailyQuizCompletePanel::OnClickMainMenu() {
    if (!TakeChoice()) return;
    MyGame::GameManager::LoadScene(game::SceneNames::MAIN_MENU, true, 1.0f);
}

}  // namespace Game
