#include "game/menus/MainMenuPanel.h"

#include "engine/ui/Button.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/menus/CategoriesPanel.h"
#include "game/menus/UIManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"

namespace MainMenu {
namespace {

void LoadNewGame(MyGame::GameLevelType type) {
    MyGame::LoadGameData data;
    data.GameContinueType = MyGame::GameContinueType::New;
    data.GameLevelType = type;
    data.Score = 0;
    MyGame::GameManager::LoadGame(data, false, 1.0f);
}

}  // namespace

void MainMenuPanel::Start() {
    _topBar.Follow(game::Settings::LeftHanded());
    game::Settings::Changed.Add(this, &MainMenuPanel::SettingsOnChanged);
}

void MainMenuPanel::OnDestroy() { game::Settings::Changed.Remove(this, &MainMenuPanel::SettingsOnChanged); }

void MainMenuPanel::SettingsOnChanged(game::Settings::Option option) {
    if (option == game::Settings::Option::LeftHanded) _topBar.Follow(game::Settings::LeftHanded());
}

void MainMenuPanel::OnEnable() {
    ShowHidable::OnEnable();
    if (engine::Button* quiz = _dailyQuizBtn.Get()) quiz->SetInteractable(game::ResourceManager::HasDailyQuiz());
}

void MainMenuPanel::OnClickCategories() {
    if (UIManager* menu = UIManager::Instance())
        if (CategoriesPanel* list = menu->CategoriesPanel()) list->Show(true);
}

void MainMenuPanel::OnClickRandom() { LoadNewGame(MyGame::GameLevelType::Level); }

void MainMenuPanel::OnClickDailyQuiz() { LoadNewGame(MyGame::GameLevelType::DailyChallenge); }

void MainMenuPanel::CollectCoins(int count, engine::Vector2 screenPoint) {
    game::CoinCollectRoutine::Setup setup;
    setup.coinBlastEffect = _coinBlastEffect;
    setup.coinTarget = _coinTarget;
    setup.coinCollectCurve = _coinCollectCurve;
    setup.coinCollectClip = _coinCollectClip;
    game::CoinCollectRoutine::CollectCoins(this, std::move(setup), _coinsBlastClip, count, screenPoint);
}

}  // namespace MainMenu
