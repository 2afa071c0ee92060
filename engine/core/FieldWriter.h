// Collects the key values a component shows in a printed scene tree, as "key=value" in the
// order given. Numbers are printed short (4 significant digits) so a tree reads like a scene
// file and stays the same from run to run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FieldWriter {
public:
    FieldWriter& Add(const std::string& key, const std::string& text);  // quoted
    // A bare word such as an enumeration's value, unquoted.
    FieldWriter& Word(const std::string& key, const char* word);
    FieldWriter& Add(const std::string& key, float v);
    FieldWriter& Add(const std::string& key, int v);
    FieldWriter& Add(const std::string& key, bool v);
    FieldWriter& Add(const std::string& key, Vector2 v);
    FieldWriter& Add(const std::string& key, Vector3 v);
    FieldWriter& Add(const std::string& key, Color c);  // #RRGGBBAA

    // "key=value key=value"; empty when nothing was added.
    std::string Joined() const;

    static std::string Number(float v);

private:
    std::vector<std::string> _fields;
};

}  // namespace engine
