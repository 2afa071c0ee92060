// What pauses a running game besides the pause button: Escape, the platform's back gesture and
// the window or page losing focus (a page hidden and shown again comes back paused). Escape or
// back on the pause panel resumes. Acts before the frame's fixed steps, so the frame that brings
// the signal already stands still. Also shows the pause button only while a pause would do
// something.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class PausePanel;

class PauseTriggers : public engine::Component {
public:
    void SetPausePanel(PausePanel* panel) { _panel = panel; }
    void SetPauseButton(engine::GameObject* button) { _button = button; }

    void OnEnable() override;
    void OnDisable() override;
    void Engine_InputApplied();

private:
    engine::Ref<PausePanel> _panel;
    engine::Ref<engine::GameObject> _button;
};

}  // namespace Game
