// Registers every scene of the game with the engine and names the one to start in.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// Without `makeSoundsAhead` a sound is made when it first plays: for a run nobody hears, where
// making each scene's sounds as it is built would only slow the start.
void RegisterGameScenes(engine::Engine& engine, bool makeSoundsAhead = true);
std::string StartupSceneName();

}  // namespace game
