// Builds the save-problem notice on a canvas of its own above every other interface: a dark
// pill near the bottom edge that never takes a tap. Once per run, like the other singletons.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildSaveProblemNotice(engine::Engine& engine);

}  // namespace game
