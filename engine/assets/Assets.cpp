#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace engine {

std::string Assets::PathOf(const std::string& name) const {
    return (_dir.empty() ? std::string() : _dir + "/") + name + ".json";
}

nlohmann::json Assets::Parse(const std::string& text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a person can find.
        const size_t at = e.byte == 0 ? 0 : std::min(text.size(), static_cast<size_t>(e.byte - 1));
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        const auto pos = what.find("parse error");
        if (pos != std::string::npos) what = what.substr(pos);
        throw FormatError(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    }
}

const nlohmann::json& Assets::LoadJson(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second;
    const std::string path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatError(path + ": cannot be read (missing content?)");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return _cache.emplace(name, Parse(buffer.str(), path)).first->second;
}

}  // namespace engine
