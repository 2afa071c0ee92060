// A visual regression aid: every drawing primitive the game relies on, in one portrait screen.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildShowcaseScene(engine::Scene& scene);

}  // namespace game
