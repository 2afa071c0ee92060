// Content loaded by name: "<contentDir>/<Name>.json", parsed once and cached. Malformed files
// raise FormatError naming the file, the line and the column. Does not watch files for changes.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Assets {
public:
    explicit Assets(std::string contentDir = {}) : _dir(std::move(contentDir)) {}
    const std::string& Directory() const { return _dir; }
    void SetDirectory(std::string dir) {
        _dir = std::move(dir);
        _cache.clear();
    }
    // The parsed document; throws FormatError for a missing or malformed file.
    const nlohmann::json& LoadJson(const std::string& name);
    // The path a name resolves to, for messages.
    std::string PathOf(const std::string& name) const;
    // Parses text as if read from `fileName`, with the same error messages. For tests and tools.
    static nlohmann::json Parse(const std::string& text, const std::string& fileName);

private:
    std::string _dir;
    std::map<std::string, nlohmann::json> _cache;
};

}  // namespace engine
