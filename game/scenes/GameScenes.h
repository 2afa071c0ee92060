// Registers the scenes of the game with the engine and names the one to start in.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The scenes a player meets: start-up, menu, game, the content error screen and "Empty".
// Without `makeSoundsAhead` a sound is made when it first plays: for a run nobody hears, where
// making each scene's sounds as it is built would only slow the start.
void RegisterPlayScenes(engine::Engine& engine, bool makeSoundsAhead = true);
// The scenes that exist for development: Showcase, Panels and its kin, the ads', Field, Effects
// and Icon (which draws the desktop icon). Apart so that a build without them links none.
void RegisterDevelopmentScenes(engine::Engine& engine);
// Every scene: both of the above.
void RegisterGameScenes(engine::Engine& engine, bool makeSoundsAhead = true);
std::string StartupSceneName();

}  // namespace game
