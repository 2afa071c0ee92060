#include "game/progress/PrefsDump.h"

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

}  // namespace game
