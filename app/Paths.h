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
// Whether the game can keep progress in `dir`: a folder (made, with its parents, when `make`
// is set and it is missing) that may be written to. Else false with the reason, errno's own
// (a parent that may not be written is "Permission denied"). Without `make`, a missing folder
// is fine: nothing was saved yet.
bool UsableDataDirectory(const std::string& dir, bool make, std::string& error);

}  // namespace app
