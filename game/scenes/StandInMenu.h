// A plain stand-in for the menu scene "MainMenu" until the real menu exists: the coin balance,
// the waiting daily reward's amount, and three buttons (a random game, the daily quiz and the
// first unlocked category), each loading the game scene through the game manager.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class StandInMenu : public engine::Component {
public:
    // Object names of the buttons, for the bot and tests.
    static constexpr const char* RANDOM_BUTTON = "RandomGameButton";
    static constexpr const char* DAILY_BUTTON = "DailyQuizButton";
    static constexpr const char* CATEGORY_BUTTON = "CategoryButton";

    static void Build(engine::Scene& scene);

    void Start() override;

    void OnClickRandom();
    void OnClickDailyQuiz();
    void OnClickCategory();

    void SetDailyQuizButton(engine::Button* b) { _dailyQuizBtn = b; }
    void SetCategory(std::string id) { _category = std::move(id); }

private:
    engine::Ref<engine::Button> _dailyQuizBtn;
    std::string _category;
};

}  // namespace game
