// The menu scene "MainMenu": a title, the coin counter with the rewarded-video button, sound and
// rating buttons, the category list, random game and daily quiz buttons and the privacy-policy
// link; the category list is a drag-scrolled grid of tiles over the same background. The shared
// daily reward panel opens over it when a reward is waiting.
#pragma once

#include "game/menus/MenuNames.h"

namespace engine {
class Scene;
}

namespace game::MainMenuScene {

// Object names the bot and tests look for.
using namespace MainMenu::MenuNames;

void Build(engine::Scene& scene);

}  // namespace game::MainMenuScene
