#include "game/scenes/GamePlayPanelTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/GamePlayPanel.h"

namespace game {

GamePlayPanel* BuildGamePlayPanel(engine::GameObject& canvas) {
    engine::Engine& e = engine::Engine::Current();
    e.BeginBatch();
    engine::GameObject* g = e.CreateGameObject("GamePlayPanel", &canvas);
    engine::RectTransform::Of(*g).SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(*g).SetSizeDelta({0, 0});
    auto* panel = g->AddComponent<GamePlayPanel>();
    e.EndBatch();
    return panel;
}

}  // namespace game
