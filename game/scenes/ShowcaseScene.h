// A visual regression aid: every drawing primitive the game relies on, in one portrait screen.
#pragma once

namespace engine {
class Scene;
}

void BuildShowcaseScene(engine::Scene& scene);
