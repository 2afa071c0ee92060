#include "game/hud/PauseTriggers.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/hud/PausePanel.h"

namespace Game {

void PauseTriggers::OnEnable() { GetGameObject().GetEngine().InputApplied.Add(this, &PauseTriggers::Engine_InputApplied); }

void PauseTriggers::OnDisable() {
    GetGameObject().GetEngine().InputApplied.Remove(this, &PauseTriggers::Engine_InputApplied);
}

void PauseTriggers::Engine_InputApplied() {
    PausePanel* panel = _panel.Get();
    if (!panel) return;
    const engine::InputState& input = GetGameObject().GetEngine().Input();
    const bool escape = input.GetKeyDown(engine::Key::Escape) || input.BackRequested();
    if (panel->Paused()) {
        if (escape) panel->OnClickResume();
    } else if (escape || input.FocusLost()) {
        panel->Pause();
    }
    if (engine::GameObject* button = _button.Get()) {
        const bool offered = PausePanel::GameRunning() && !panel->Paused();
        if (button->ActiveSelf() != offered) button->SetActive(offered);
    }
}

}  // namespace Game
