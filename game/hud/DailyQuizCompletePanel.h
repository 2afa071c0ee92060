// The daily-quiz-complete panel: shows the quiz's reward and pays it as it appears, on top of
// the coins each word paid; its one button leads back to the menu.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/ResultPanel.h"

namespace Game {

class DailyQuizCompletePanel : public ResultPanel {
public:
    // --- authored; the button's click is bound to OnClickMainMenu
    void SetDailyQuizRewardTxt(engine::Text* text) { _dailyQuizRewardTxt = text; }
    void SetDailyQuizReward(int coins) { _dailyQuizReward = coins; }
    int DailyQuizReward() const { return _dailyQuizReward; }
    void SetMainMenuBtn(engine::Button* button);
    engine::Button* MainMenuBtn() const { return _mainMenuBtn.Get(); }

    // Writes and pays the reward, then shows the panel. A panel already visible is refused
    // before anything is paid, so the reward is paid once.
    void Show(bool animate, Callback completed = {}) override;
    void OnClickMainMenu();

private:
    engine::Ref<engine::Text> _dailyQuizRewardTxt;
    engine::Ref<engine::Button> _mainMenuBtn;
    int _dailyQuizReward = 0;
};

}  // namespace Game
