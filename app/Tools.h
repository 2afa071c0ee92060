// What main does before a game: the command line's tools, which run instead of one (printing
// the progress, the records or a scene, checking the content, moving the progress), and the
// launch a game is given from the command line.
#pragma once

#include <cstdint>
#include <string>

#include "CommandLine.h"
#include "game/Game.h"

namespace app {

// Runs the tool the command line asks for and returns its exit status; -1 when it asks for none.
// On the way it finds the shipped content and fonts (`contentDir`, `fontDir`), which a game needs
// too, and returns 1 when they are missing.
int RunTool(const CommandLine& cl, const std::string& dataDir, std::string& contentDir, std::string& fontDir);

// What the player asked of the game; `heard`: the run's sound is played or captured.
game::GameLaunch LaunchOf(const CommandLine& cl, uint64_t seed, bool heard);

}  // namespace app
