#include "Paths.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Folders.h"

namespace Folders = engine::Folders;

namespace app {

std::string ExecutableDirectory() {
    // Asked at every start, and the answer cannot change while the process runs.
    static const std::string s_dir = [] {
        std::string exe;
        return Folders::ReadLink("/proc/self/exe", exe) ? Folders::Parent(exe) : Folders::Current();
    }();
    return s_dir;
}

std::string FindShippedFolder(const std::string& name) {
    const std::string base = ExecutableDirectory();
    for (const std::string& candidate :
         {Folders::Join(base, name), Folders::Join(Folders::Join(Folders::Join(Folders::Join(base, ".."), "share"), "wordgame"), name)}) {
        // The executable's own path has no links left in it, so tidying the text gives the same
        // folder as resolving it, without a system call per part of the path.
        if (Folders::IsFolder(candidate)) return Folders::Normal(candidate);
    }
    return {};
}

std::string DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Folders::Join(xdg, "wordgame");
    if (const char* home = std::getenv("HOME"); home && *home)
        return Folders::Join(Folders::Join(Folders::Join(home, ".local"), "share"), "wordgame");
    return Folders::Join(Folders::Current(), "wordgame-data");
}

bool UsableDataDirectory(const std::string& dir, bool make, std::string& error) {
    struct stat status;
    if (::stat(dir.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            error = "the data folder " + dir + " is not a folder";
            return false;
        }
    } else if (!make) {
        return true;
    } else if (!Folders::MakeAll(dir)) {
        error = "cannot make the data folder " + dir + ": " + std::generic_category().message(errno);
        return false;
    }
    if (make && ::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = "the data folder " + dir + " cannot be written: " + std::generic_category().message(errno);
        return false;
    }
    return true;
}

}  // namespace app
