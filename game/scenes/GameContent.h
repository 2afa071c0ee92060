// Every content file the game loads by name, each with the reader that loads it, so the
// content check and loading can never disagree on what a file must hold.
#pragma once

#include <string>
#include <vector>

#include "game/content/ContentCheck.h"

namespace game {

const std::vector<ContentFile>& GameContentFiles();

// CheckContent over every file of the game.
std::vector<std::string> CheckGameContent(const std::string& contentDir);
std::vector<std::string> CheckGameContent(engine::Assets& assets);

}  // namespace game
