/*
 * Holds game time while a panel offers resume, restart or the main menu. Pause takes the hold
 * before showing the panel, and each way out gives it back through EndPause. No separate flag is
 * kept: the game counts as paused while the panel is showing.
 */
#include "game/hud/PausePanel.h"

#include "game/common/GameTime.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/GameOverPanel.h"
#include "game/progress/Verbose.h"

namespace Game {

void PausePanel::SetResumeBtn(engine::Button* button) { BindButton(_resumeBtn, button, &PausePanel::OnClickResume); }
void PausePanel::SetRestartBtn(engine::Button* button) {
    BindButton(_restartBtn, button, &PausePanel::OnClickRestart);
}
void PausePanel::SetMainMenuBtn(engine::Button* button) {
    BindButton(_mainMenuBtn, button, &PausePanel::OnClickMainMenu);
}

bool PausePanel::GameRunning() {
    const game::LevelManager* level = game::LevelManager::Instance();
    return level && level->CurrentState() == game::LevelManager::State::Playing;
}

bool PausePanel::Paused() const { return Showing(); }

bool PausePanel::Pause() {
    // A repeated call, a null level manager or a state other than Playing returns false before the
    // hold is taken.
    if (Paused() || !GameRunning()) return false;
    game::GameTime::Hold(game::TimeHold::Pause);
    game::Verbose::Line("Game paused");
    ShowForChoice(true, {});
    return true;
}

void PausePanel::Resume() {
    if (!Paused()) return;
    Hide(false);
    EndPause();
    game::Verbose::Line("Game resumed");
}

void PausePanel::EndPause() { game::GameTime::Release(game::TimeHold::Pause); }

void PausePanel::OnClickResume() {
    if (TakeChoice()) Resume();
}

void PausePanel::OnClickRestart() {
    // GameRunning is tested first, so a click refused because no game is running does not use up
    // the choice.
    if (!GameRunning() || !TakeChoice()) return;
    EndPause();
    GameOverPanel::RestartSameGame();
}

void PausePanel::OnClickMainMenu() {
    if (!TakeChoice()) return;
    EndPause();
    GameOverPanel::ReturnToMenu();
}

// A scene that ends while paused must not leave the next one standing still.
void PausePanel::OnDestroy() {
    // Restart and main menu release the hold themselves, hence the check before releasing here.
    if (game::GameTime::Held(game::TimeHold::Pause)) EndPause();
}

}  // namespace Game
