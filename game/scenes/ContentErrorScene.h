// The screen a player sees when the game's own files are damaged: what is wrong, file and place
// as the content check words them, and a button to quit. Shown instead of a half-built game.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game::ContentErrorScene {

inline constexpr const char* NAME = "ContentError";
inline constexpr int MAX_SHOWN = 6;  // problems listed on screen; the rest are counted

// Checks every content file of the engine's content folder, leaving the parsed files for the
// game to load; when any has a problem, logs each one, loads this screen at once and returns true.
bool LoadIfContentIsBad(engine::Engine& engine);
// The same once the check is done (it may be done a file at a time): true when `problems` has any.
bool LoadIfAny(engine::Engine& engine, std::vector<std::string> problems);

void SetProblems(std::vector<std::string> problems);
void Build(engine::Scene& scene);

}  // namespace game::ContentErrorScene
