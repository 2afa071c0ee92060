#include "engine/core/FieldWriter.h"
#include "engine/text/DecimalFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string FieldWriter::Number(float v) {
    // No "-0", and no rounding noise such as 3e-06 where a layout means 0.
    if (std::fabs(v) < 1e-4f) return "0";
    return FormatGeneral(static_cast<double>(v), 4);
}

FieldWriter& FieldWriter::Add(const std::string& key, const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    _fields.push_back(key + "=" + quoted + "\"");
    return *this;
}

FieldWriter& FieldWriter::Word(const std::string& key, const char* word) {
    _fields.push_back(key + "=" + word);
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, float v) {
    _fields.push_back(key + "=" + Number(v));
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, int v) {
    _fields.push_back(key + "=" + std::to_string(v));
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, bool v) {
    _fields.push_back(key + "=" + (v ? "true" : "false"));
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, Vector2 v) {
    _fields.push_back(key + "=(" + Number(v.x) + ", " + Number(v.y) + ")");
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, Vector3 v) {
    _fields.push_back(key + "=(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")");
    return *this;
}

FieldWriter& FieldWriter::Add(const std::string& key, Color c) {
    const auto byte = [](float f) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(f, 0.0f), 1.0f) * 255.0f)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    _fields.push_back(key + "=" + text);
    return *this;
}

std::string FieldWriter::Joined() const {
    std::string out;
    for (const std::string& f : _fields) {
        if (!out.empty()) out += ' ';
        out += f;
    }
    return out;
}

}  // namespace engine
