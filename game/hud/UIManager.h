// The game scene's interface manager: how the scene's other objects find the gameplay panel.
// Its static Instance is set when it is created and never cleared (it reads null once the
// manager is gone). The result sequence after a game is not here yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class GamePlayPanel;
}

namespace Game {

class UIManager : public engine::Component {
public:
    static UIManager* Instance() { return _instance.Get(); }

    // Authored: the scene's gameplay panel.
    game::GamePlayPanel* GamePlayPanel() const;
    void SetGamePlayPanel(game::GamePlayPanel* panel);

    void Awake() override;

private:
    static inline engine::Ref<UIManager> _instance;
    engine::Ref<game::GamePlayPanel> _gamePlayPanel;
};

}  // namespace Game
