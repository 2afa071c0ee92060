// Feeds arbitrary bytes to the preference file reader as the stored file, read-only as
// --print-prefs opens it, and lists what it read the way --print-prefs does.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/PrefStore.h"
#include "game/progress/PrefsDump.h"

namespace {
const std::string& Folder() {
    static const std::string dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("wg-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Folder() + "/prefs.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const engine::FilePrefStore store(Folder(), engine::FilePrefStore::Access::ReadOnly);
    const std::string listed = game::DumpPrefs(store);
    // A sound file always lists one line per key.
    if (store.Damage().empty() && store.Unreadable().empty()) {
        size_t lines = 0;
        for (const char c : listed) lines += c == '\n' ? 1 : 0;
        if (lines != store.Dump().size()) __builtin_trap();
    }
    return 0;
}
