#include "game/progress/PrefsDump.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace game {
namespace {
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}
}  // namespace

std::string DumpPrefs(const engine::PrefStore& store) {
    std::string out;
    for (const auto& [key, value] : store.Dump()) out += Escaped(key) + "=" + Escaped(value) + "\n";
    return out;
}

StoredPrefsReport ReportStoredPrefs(const std::string& dataDir) {
    namespace fs = std::filesystem;
    StoredPrefsReport report;
    const engine::FilePrefStore store(dataDir, engine::FilePrefStore::Access::ReadOnly);
    if (store.Damage().empty()) {
        report.out = DumpPrefs(store);
    } else {
        report.err = "wordgame: preferences file " + store.Path() + " is damaged (" + store.Damage() +
                     "); it is left as it is\n";
        report.status = 1;
    }
    const std::string keptPrefix = fs::path(store.Path()).filename().string() + ".damaged-";
    std::vector<std::string> kept;
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(keptPrefix)) kept.push_back(it->path().string());
    std::sort(kept.begin(), kept.end());
    for (const std::string& path : kept) report.err += "wordgame: a damaged preferences file was kept as " + path + "\n";
    return report;
}

}  // namespace game
