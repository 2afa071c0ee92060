// The lint tests' walk over the game's own sources.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace lint {

// Every .cpp and .h file of the engine, the game, the backends and the app, with its text and
// its path from the source folder.
inline void ForEachSource(const std::function<void(const std::string& path, const std::string& text)>& visit) {
    namespace fs = std::filesystem;
    for (const char* folder : {"engine", "game", "platform", "app"}) {
        const fs::path root = fs::path(WG_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            visit(fs::relative(entry.path(), WG_SOURCE_DIR).string(), buffer.str());
        }
    }
}

// "path:line" of the character at `at`.
inline std::string Place(const std::string& path, const std::string& text, size_t at) {
    return path + ":" + std::to_string(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1);
}

// The places one to a line, for a failure's message.
inline std::string Listed(const std::vector<std::string>& places) {
    std::string list;
    for (const auto& p : places) list += "\n  " + p;
    return list;
}

}  // namespace lint
