// The components that exist once for the whole run, built by every scene that needs them: the
// first scene's copies serve the run and later copies remove themselves. The shared panels come
// with them.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildRunSingletons(engine::Engine& engine, int coinRewardForWord);

}  // namespace game
