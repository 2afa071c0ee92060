#include "game/scenes/GameScenes.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/app/Engine.h"
#include "game/showcase/AdsShowcaseScene.h"
#include "game/showcase/PanelsScene.h"
#include "game/showcase/EffectsScene.h"
#include "game/showcase/FieldScene.h"
#include "game/scenes/MainScene.h"
#include "game/showcase/ShowcaseScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/showcase/IconScene.h"
#include "game/scenes/StartupScene.h"
#include "game/progress/SceneNames.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine, bool makeSoundsAhead) {
    // Each scene's sounds are made while it is built, so none is made in a frame of play.
    if (makeSoundsAhead) engine::ClipLibrary::MakeAhead();
    engine.RegisterScene("Empty", [](engine::Scene&) {});
    game::RegisterPanelsScenes(engine);
    game::RegisterAdsShowcaseScenes(engine);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
    engine.RegisterScene(game::FieldScene::NAME, game::FieldScene::Build);
    engine.RegisterScene(game::EffectsScene::NAME, game::EffectsScene::Build);
    engine.RegisterScene(game::SceneNames::STARTUP, game::StartupScene::Build);
    engine.RegisterScene(game::SceneNames::MAIN_MENU, game::MainMenuScene::Build);
    engine.RegisterScene(game::SceneNames::MAIN, game::MainScene::Build);
    engine.RegisterScene(game::ContentErrorScene::NAME, game::ContentErrorScene::Build);
    engine.RegisterScene(game::IconScene::NAME, game::IconScene::Build);
}

std::string StartupSceneName() { return game::SceneNames::STARTUP; }

}  // namespace game
