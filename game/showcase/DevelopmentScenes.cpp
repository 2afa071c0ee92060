/*
 * Hands the engine the names and builders of the working scenes. The panels and ads calls register
 * several scenes each under names of their own, while the others register one, so a new scene
 * needs a name not used by these.
 */
#include "engine/app/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/showcase/AdsShowcaseScene.h"
#include "game/showcase/EffectsScene.h"
#include "game/showcase/FieldScene.h"
#include "game/showcase/IconScene.h"
#include "game/showcase/PanelsScene.h"
#include "game/showcase/ShowcaseScene.h"

namespace game {

void RegisterDevelopmentScenes(engine::Engine& engine) {
    game::RegisterPanelsScenes(engine);
    game::RegisterAdsShowcaseScenes(engine);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
    engine.RegisterScene(game::FieldScene::NAME, game::FieldScene::Build);
    engine.RegisterScene(game::EffectsScene::NAME, game::EffectsScene::Build);
    engine.RegisterScene(game::IconScene::NAME, game::IconScene::Build);
}

}  // namespace game
