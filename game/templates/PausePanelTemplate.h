// The game scene's pause panel: a card titled "Paused" with a row of round tools (the sound
// switch; more, such as a settings gear, go beside it) above Resume, Restart and Main menu.
// Starts hidden; its animation runs on real time.
#pragma once

namespace engine {
class GameObject;
}

namespace Game {

class PausePanel;

PausePanel& BuildPausePanel(engine::GameObject& canvas);

// Lays the tools row's active children side by side, centred; call again after adding one.
void ArrangePauseTools(engine::GameObject& tools);

}  // namespace Game
