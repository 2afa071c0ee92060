// The failure panel: says which kind of game was lost, how much of it was done and which word
// was being spelled, and offers a restart of the same kind of game or the way back to the menu.
// Once enough games were played it offers the rating pop-up a second after it appears. Its texts
// come from the scene's level manager when it is shown.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/ResultPanel.h"
#include "game/ui/IShowHideable.h"

namespace Game {

class GameOverPanel : public ResultPanel {
public:
    static constexpr const char* LEVEL_FAILED = "Level Failed!";
    static constexpr const char* DAILY_QUIZ_FAILED = "Daily Quiz Failed!";
    static constexpr const char* COMPLETED_FORMAT = "{0}% Completed";
    static constexpr float RATING_DELAY = 1.0f;

    // --- authored; the buttons' clicks are bound to OnClickRestart and OnClickMainMenu
    void SetRestartBtn(engine::Button* button);
    void SetMainMenuBtn(engine::Button* button);
    void SetTitleTxt(engine::Text* text) { _titleTxt = text; }
    void SetCompletedPercentageTxt(engine::Text* text) { _completedPercentageTxt = text; }
    void SetCorrectWordTxt(engine::Text* text) { _correctWordTxt = text; }
    // Optional: the player's best game beside this one.
    void SetBestScoreTxt(engine::Text* text) { _bestScoreTxt = text; }
    engine::Button* RestartBtn() const { return _restartBtn.Get(); }
    engine::Button* MainMenuBtn() const { return _mainMenuBtn.Get(); }

    // Fills the texts from the level manager, then shows the panel; the rating pop-up follows
    // RATING_DELAY seconds later when it is available.
    void Show(bool animate, Callback completed = {}) override;
    void ShowRestart();
    void ShowRating();
    void OnClickRestart();
    void OnClickMainMenu();
    // Where the two buttons lead, for every panel that offers the same ways out: a new game of
    // the kind being played, at once; the menu behind the loading screen.
    static void RestartSameGame();
    static void ReturnToMenu();

    // The whole percent of the game's words completed, rounded down (3 of 8 gives 37).
    static int CompletedPercentage(int completed, int total);
    static std::string CompletedText(int percentage);

    void RatingPopUpOnShowStateChanged(game::IShowHideable* popUp, bool showing);
    void OnDestroy() override;
protected:
    const engine::Text* TitleLabel() const override { return _titleTxt.Get(); }

private:
    engine::Routine ShowRatingEnumerator();
    void SetCardShown(bool shown);

    engine::Ref<engine::Button> _restartBtn;
    engine::Ref<engine::Button> _mainMenuBtn;
    engine::Ref<engine::Text> _titleTxt;
    engine::Ref<engine::Text> _completedPercentageTxt;
    engine::Ref<engine::Text> _correctWordTxt;
    engine::Ref<engine::Text> _bestScoreTxt;
};

}  // namespace Game
