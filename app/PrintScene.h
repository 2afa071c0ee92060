// wordgame --print-scene NAME: builds the scene as a start-up would (fixed seed, clock and screen,
// an empty in-memory store) and prints its objects as an indented tree, the objects kept across
// scene loads after them.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// The live scene as --print-scene prints a fresh one: the active scene's tree, then the
// objects kept across scene loads.
std::string LiveSceneTree(engine::Engine& engine);

// Returns the exit status: 0, or 2 for an unknown scene name, 1 when the scene cannot be built.
int PrintScene(const std::string& name, const std::string& contentDir, const std::string& fontDir, int width,
               int height);
// wordgame --list-scenes: every scene --scene and --print-scene take, one a line.
int ListScenes(const std::string& contentDir);

}  // namespace app
