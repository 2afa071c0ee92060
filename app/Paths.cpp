#include "Paths.h"

#include <cstdlib>

#include <unistd.h>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace app {

std::string ExecutableDirectory() {
    // Asked at every start, and the answer cannot change while the process runs.
    static const std::string s_dir = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::current_path().string() : exe.parent_path().string();
    }();
    return s_dir;
}

std::string FindShippedFolder(const std::string& name) {
    const fs::path base = ExecutableDirectory();
    std::error_code ec;
    for (const fs::path& candidate : {base / name, base / ".." / "share" / "wordgame" / name}) {
        // The executable's own path has no links left in it, so tidying the text gives the same
        // folder as resolving it, without a system call per part of the path.
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return {};
}

std::string DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "wordgame").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "wordgame").string();
    return (fs::current_path() / "wordgame-data").string();
}

bool UsableDataDirectory(const std::string& dir, bool make, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            error = "the data folder " + dir + " is not a folder";
            return false;
        }
    } else if (!make) {
        return true;
    } else if (!fs::create_directories(dir, ec) && ec) {
        error = "cannot make the data folder " + dir + ": " + ec.message();
        return false;
    }
    if (make && ::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = "the data folder " + dir + " cannot be written: " + std::generic_category().message(errno);
        return false;
    }
    return true;
}

}  // namespace app
