// Registers every scene of the game with the engine and names the one to start in.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

void RegisterGameScenes(engine::Engine& engine);
std::string StartupSceneName();

}  // namespace game
