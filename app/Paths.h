// Where the game's files are: content and fonts beside the executable (build tree) or under
// ../share/wordgame (installed tree); progress under the user's data directory.
#pragma once

#include <string>

namespace app {

std::string ExecutableDirectory();
// The first of <exe>/<name> and <exe>/../share/wordgame/<name> that exists; empty when neither.
std::string FindShippedFolder(const std::string& name);
// $XDG_DATA_HOME/wordgame, else ~/.local/share/wordgame.
std::string DefaultDataDirectory();

}  // namespace app
