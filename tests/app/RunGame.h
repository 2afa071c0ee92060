// Runs the real wordgame executable with arguments and collects what it printed, for the tests
// that treat the game as a player's shell would; and a fresh scratch folder per test.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace wgtest {

struct Result {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// `environment`: assignments put before the command, e.g. "LD_DEBUG=files".
inline Result RunGame(const std::string& args, const std::string& environment = "") {
    const std::string command =
        (environment.empty() ? "" : environment + " ") + std::string(WG_EXECUTABLE) + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline std::filesystem::path FreshDir(const std::string& name) {
    const auto d = std::filesystem::temp_directory_path() / ("wg-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace wgtest
