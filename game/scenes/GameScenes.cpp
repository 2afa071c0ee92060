#include "game/scenes/GameScenes.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/app/Engine.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/StartupScene.h"
#include "game/progress/SceneNames.h"

namespace game {

void RegisterPlayScenes(engine::Engine& engine, bool makeSoundsAhead) {
    // Each scene's sounds are made while it is built, so none is made in a frame of play.
    if (makeSoundsAhead) engine::ClipLibrary::MakeAhead();
    engine.RegisterScene("Empty", [](engine::Scene&) {});
    engine.RegisterScene(game::SceneNames::STARTUP, game::StartupScene::Build);
    engine.RegisterScene(game::SceneNames::MAIN_MENU, game::MainMenuScene::Build);
    engine.RegisterScene(game::SceneNames::MAIN, game::MainScene::Build);
    engine.RegisterScene(game::ContentErrorScene::NAME, game::ContentErrorScene::Build);
}

void RegisterGameScenes(engine::Engine& engine, bool makeSoundsAhead) {
    RegisterPlayScenes(engine, makeSoundsAhead);
    RegisterDevelopmentScenes(engine);
}

std::string StartupSceneName() { return game::SceneNames::STARTUP; }

}  // namespace game
