// Content loaded by name: "<contentDir>/<Name>.json", parsed once and cached. Malformed files
// raise FormatError naming the file, the line and the column: syntax errors, numbers beyond
// the range of a double and documents nested deeper than MAX_DEPTH alike; a key given twice in
// one object names its place in the document instead. Does not watch files for changes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Json.h"

namespace engine {

class Assets {
public:
    // Real content nests a handful of levels; far deeper is damage, and would cost stack.
    static constexpr int MAX_DEPTH = 32;

    explicit Assets(std::string contentDir = {}) : _dir(std::move(contentDir)) {}
    const std::string& Directory() const { return _dir; }
    void SetDirectory(std::string dir) {
        _dir = std::move(dir);
        _cache.clear();
    }
    // The parsed document; throws FormatError for a missing or malformed file.
    const Json& LoadJson(const std::string& name) { return *Document(name); }
    // The same document, shared: one loaded file is one object, so readers can tell by identity
    // whether it changed without copying or comparing it.
    std::shared_ptr<const Json> Document(const std::string& name);
    // The path a name resolves to, for messages.
    std::string PathOf(const std::string& name) const;
    // Parses text as if read from `fileName`, with the same error messages. For tests and tools.
    static Json Parse(const std::string& text, const std::string& fileName);
    // Reads a file into `text`; false when it cannot be opened or read.
    static bool ReadFile(const std::string& path, std::string& text);

private:
    std::string _dir;
    std::map<std::string, std::shared_ptr<const Json>> _cache;
};

}  // namespace engine
