// The start-up scene, the first of the build: the singletons of the run, the game's name on the
// loading screen's colour, and the Splash that moves on to the menu half a second later.
#pragma once

namespace engine {
class Scene;
}

namespace game::StartupScene {

void Build(engine::Scene& scene);

}  // namespace game::StartupScene
