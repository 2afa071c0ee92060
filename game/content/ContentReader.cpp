#include "game/content/ContentReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Errors.h"

namespace game {

void ContentReader::Problem(const std::string& place, const std::string& what) {
    _problems.push_back(_file + ": " + (place.empty() ? std::string("(top level)") : place) + ": " + what);
}

void ContentReader::ThrowIfProblems() const {
    if (_problems.empty()) return;
    std::string message;
    for (const std::string& p : _problems) message += (message.empty() ? "" : "\n") + p;
    throw engine::FormatError(message);
}

std::string ContentReader::Field(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

std::string ContentReader::Item(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

const ContentReader::Json* ContentReader::Get(const Json& parent, const std::string& key, const std::string& place,
                                              bool required) {
    if (!parent.IsObject()) return nullptr;  // the parent's own problem is already recorded
    const Json* value = parent.Find(key);
    if (!value && required) Problem(Field(place, key), "missing");
    return value;
}

const ContentReader::Json* ContentReader::Object(const Json& parent, const std::string& key, const std::string& place,
                                                 bool required) {
    const Json* v = Get(parent, key, place, required);
    if (v && !v->IsObject()) {
        Problem(Field(place, key), "expected an object");
        return nullptr;
    }
    return v;
}

const ContentReader::Json* ContentReader::List(const Json& parent, const std::string& key, const std::string& place) {
    const Json* v = Get(parent, key, place, true);
    if (v && !v->IsList()) {
        Problem(Field(place, key), "expected a list");
        return nullptr;
    }
    return v;
}

std::string ContentReader::Text(const Json& parent, const std::string& key, const std::string& place) {
    const Json* v = Get(parent, key, place, true);
    return v ? TextValue(*v, Field(place, key)) : std::string();
}

bool ContentReader::Bool(const Json& parent, const std::string& key, const std::string& place) {
    const Json* v = Get(parent, key, place, true);
    if (!v) return false;
    if (!v->IsBool()) {
        Problem(Field(place, key), "expected true or false");
        return false;
    }
    return v->AsBool();
}

int ContentReader::Int(const Json& parent, const std::string& key, const std::string& place, Limits limits) {
    const Json* v = Get(parent, key, place, true);
    return v ? IntValue(*v, Field(place, key), limits) : 0;
}

float ContentReader::Number(const Json& parent, const std::string& key, const std::string& place, Limits limits) {
    const Json* v = Get(parent, key, place, true);
    return v ? NumberValue(*v, Field(place, key), limits) : 0.0f;
}

namespace {
std::string Shown(double v) {
    if (!(std::fabs(v) < 1e15)) {  // 1e300 in full would be three hundred digits
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", v);
        return text;
    }
    std::string text = std::to_string(v);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
}  // namespace

bool ContentReader::Within(double v, Limits limits, const std::string& place, const std::string& why) {
    if (v >= limits.min && v <= limits.max) return true;
    Problem(place, "must be between " + Shown(limits.min) + " and " + Shown(limits.max) + ", found " + Shown(v) +
                       (why.empty() ? "" : ": " + why));
    return false;
}

float ContentReader::NumberValue(const Json& value, const std::string& place, Limits limits) {
    if (!value.IsNumber()) {
        Problem(place, "expected a number");
        return 0.0f;
    }
    // Checked as a double first: a value beyond a float's range must never be converted.
    const double v = value.AsDouble();
    if (!Within(v, limits, place)) return 0.0f;
    return static_cast<float>(v);
}

std::string ContentReader::TextValue(const Json& value, const std::string& place) {
    if (!value.IsText()) {
        Problem(place, "expected text");
        return {};
    }
    return value.AsText();
}

int ContentReader::IntValue(const Json& value, const std::string& place, Limits limits) {
    if (value.IsWhole()) {
        const bool fits = value.IsUnsigned()
                              ? value.AsUnsigned() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : value.AsSigned() >= std::numeric_limits<int>::min() &&
                                    value.AsSigned() <= std::numeric_limits<int>::max();
        if (!fits) {
            Problem(place, "number out of range");
            return 0;
        }
        const int v = static_cast<int>(value.AsSigned());
        return Within(v, limits, place) ? v : 0;
    }
    Problem(place, "expected a whole number");
    return 0;
}

}  // namespace game
