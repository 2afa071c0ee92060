#include "game/scenes/StandInMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/SimpleScreen.h"

namespace game {

namespace {

// The first category the player may play now; empty when every one is locked.
std::string FirstUnlockedCategory() {
    for (const Category& c : *ResourceManager::Categories())
        if (!ResourceManager::IsCategoryLocked(c.name)) return c.name;
    return {};
}

MyGame::LoadGameData NewGame(MyGame::GameLevelType type, std::string id) {
    MyGame::LoadGameData data;
    data.GameContinueType = MyGame::GameContinueType::New;
    data.GameLevelType = type;
    data.id = std::move(id);
    return data;
}

}  // namespace

void StandInMenu::Build(engine::Scene&) {
    namespace S = SimpleScreen;
    engine::Engine& e = engine::Engine::Current();
    const auto main = MainScene::Settings::Default();
    BuildRunSingletons(e, main->coinRewardForWord);

    engine::GameObject& screen = S::Screen(e, "MenuScreen", S::BACKGROUND);
    S::Line(screen, "Title", "Word Rush", 640.0f, 130.0f, S::INK);
    S::Line(screen, "Coins", std::to_string(ResourceManager::Coins()) + " diamonds", 470.0f, 60.0f, S::INK);
    // Reading the amount draws and stores it, so every visit shows the same one until collected.
    const int reward = MyGame::GameManager::PendingRewardValue();
    if (reward > 0)
        S::Line(screen, "DailyReward", "Daily reward waiting: " + std::to_string(reward) + " diamonds", 370.0f, 52.0f,
                S::INK);

    auto* menu = e.CreateGameObject("StandInMenu")->AddComponent<StandInMenu>();
    S::WideButton(screen, RANDOM_BUTTON, "Random game", 120.0f).onClick.Add(menu, &StandInMenu::OnClickRandom);
    engine::Button& daily = S::WideButton(screen, DAILY_BUTTON, "Daily quiz", -100.0f);
    daily.onClick.Add(menu, &StandInMenu::OnClickDailyQuiz);
    menu->SetDailyQuizButton(&daily);
    const std::string category = FirstUnlockedCategory();
    if (!category.empty()) {
        S::WideButton(screen, CATEGORY_BUTTON, category, -320.0f).onClick.Add(menu, &StandInMenu::OnClickCategory);
        menu->SetCategory(category);
    }
}

void StandInMenu::Start() {
    if (engine::Button* daily = _dailyQuizBtn.Get()) daily->SetInteractable(ResourceManager::HasDailyQuiz());
    const int reward = MyGame::GameManager::PendingRewardValue();
    if (reward > 0) engine::Log::Info("Daily reward pending: " + std::to_string(reward) + " coins");
}

void StandInMenu::OnClickRandom() { MyGame::GameManager::LoadGame(NewGame(MyGame::GameLevelType::Level, "")); }

void StandInMenu::OnClickDailyQuiz() {
    MyGame::GameManager::LoadGame(NewGame(MyGame::GameLevelType::DailyChallenge, ""));
}

void StandInMenu::OnClickCategory() { MyGame::GameManager::LoadGame(NewGame(MyGame::GameLevelType::Level, _category)); }

}  // namespace game
