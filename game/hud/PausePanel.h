// The pause panel: while it is up game time stands still and its backdrop keeps every touch from
// the field. It offers Resume, Restart and Main menu (leading where the failure panel's restart
// and menu buttons lead) and the sound switch. It opens only while a game is being played; its
// own animation runs on real time, since game time is stopped under it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/hud/ResultPanel.h"

namespace Game {

class PausePanel : public ResultPanel {
public:
    static constexpr const char* TITLE = "Paused";

    // --- authored; the clicks are bound to the handlers below
    void SetResumeBtn(engine::Button* button);
    void SetRestartBtn(engine::Button* button);
    void SetMainMenuBtn(engine::Button* button);
    engine::Button* ResumeBtn() const { return _resumeBtn.Get(); }
    engine::Button* RestartBtn() const { return _restartBtn.Get(); }
    engine::Button* MainMenuBtn() const { return _mainMenuBtn.Get(); }

    // Whether a game is under way that a pause would stop.
    static bool GameRunning();
    // Stops game time and shows the panel; false (nothing done) when no game is running or the
    // panel is up already.
    bool Pause();
    // Hides the panel at once and lets game time run again.
    void Resume();
    bool Paused() const;

    void OnClickPause() { Pause(); }
    void OnClickResume();
    void OnClickRestart();
    void OnClickMainMenu();

    void OnDestroy() override;

private:
    // Before a way out: the next scene (and the loading screen's animation) needs game time.
    void EndPause();

    engine::Ref<engine::Button> _resumeBtn;
    engine::Ref<engine::Button> _restartBtn;
    engine::Ref<engine::Button> _mainMenuBtn;
};

}  // namespace Game
