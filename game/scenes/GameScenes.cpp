#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/PanelsScene.h"
#include "game/scenes/EffectsScene.h"
#include "game/scenes/FieldScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/ShowcaseScene.h"

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene("Empty", [](engine::Scene&) {});
    game::RegisterPanelsScenes(engine);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
    engine.RegisterScene(game::FieldScene::NAME, game::FieldScene::Build);
    engine.RegisterScene(game::EffectsScene::NAME, game::EffectsScene::Build);
    engine.RegisterScene(game::MainScene::NAME, game::MainScene::Build);
}

std::string StartupSceneName() { return game::MainScene::NAME; }
