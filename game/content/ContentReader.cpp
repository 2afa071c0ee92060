#include "game/content/ContentReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/text/DecimalFormat.h"

namespace game {

Place::Place(const char* key) : Place(std::string_view(key)) {}

Place::Place(std::string_view key) {
    if (!key.empty()) Add(key, NO_INDEX);
}

Place::Place(const Place& other) : _depth(other._depth) {
    for (int i = 0; i < _depth; ++i) _steps[i] = other._steps[i];
}

void Place::Add(std::string_view key, size_t index) {
    if (_depth < DEPTH) _steps[_depth++] = {key, index};
}

Place Place::Field(const char* key) const { return Field(std::string_view(key)); }

Place Place::Field(std::string_view key) const {
    Place p(*this);
    p.Add(key, NO_INDEX);
    return p;
}

Place Place::Item(size_t index) const {
    Place p(*this);
    p.Add({}, index);
    return p;
}

std::string Place::Text() const {
    std::string text;
    for (int i = 0; i < _depth; ++i) {
        const Step& s = _steps[i];
        if (s.index != NO_INDEX) {
            text += '[';
            text += std::to_string(s.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += s.key;
        }
    }
    return text;
}

void ContentReader::Problem(const Place& place, const char* what) { Problem(place, std::string_view(what)); }

void ContentReader::Problem(const Place& place, std::string_view what) {
    const std::string at = place.Text();
    std::string line = _file;
    line += ": ";
    line += at.empty() ? std::string_view("(top level)") : std::string_view(at);
    line += ": ";
    line += what;
    _problems.push_back(std::move(line));
}

void ContentReader::ThrowIfProblems() const {
    if (_problems.empty()) return;
    std::string message;
    for (const std::string& p : _problems) message += (message.empty() ? "" : "\n") + p;
    throw engine::FormatError(message);
}

const ContentReader::Json* ContentReader::Get(const Json& parent, const char* key, const Place& place,
                                              bool required) {
    if (!parent.IsObject()) return nullptr;  // the parent's own problem is already recorded
    const Json* value = parent.Find(key);
    if (!value && required) Problem(place.Field(key), "missing");
    return value;
}

const ContentReader::Json* ContentReader::Object(const Json& parent, const char* key, const Place& place,
                                                 bool required) {
    const Json* v = Get(parent, key, place, required);
    if (v && !v->IsObject()) {
        Problem(place.Field(key), "expected an object");
        return nullptr;
    }
    return v;
}

const ContentReader::Json* ContentReader::List(const Json& parent, const char* key, const Place& place) {
    const Json* v = Get(parent, key, place, true);
    if (v && !v->IsList()) {
        Problem(place.Field(key), "expected a list");
        return nullptr;
    }
    return v;
}

std::string ContentReader::Text(const Json& parent, const char* key, const Place& place) {
    const Json* v = Get(parent, key, place, true);
    return v ? TextValue(*v, place.Field(key)) : std::string();
}

bool ContentReader::Bool(const Json& parent, const char* key, const Place& place) {
    const Json* v = Get(parent, key, place, true);
    if (!v) return false;
    if (!v->IsBool()) {
        Problem(place.Field(key), "expected true or false");
        return false;
    }
    return v->AsBool();
}

int ContentReader::Int(const Json& parent, const char* key, const Place& place, Limits limits) {
    const Json* v = Get(parent, key, place, true);
    return v ? IntValue(*v, place.Field(key), limits) : 0;
}

float ContentReader::Number(const Json& parent, const char* key, const Place& place, Limits limits) {
    const Json* v = Get(parent, key, place, true);
    return v ? NumberValue(*v, place.Field(key), limits) : 0.0f;
}

void KeepRecords(KeptRecords& kept, const std::shared_ptr<const engine::Json>& document,
                 std::shared_ptr<const void> records) {
    kept.source = document;
    kept.records = std::move(records);
}

std::shared_ptr<const void> LoadRecords(const char* name, KeptRecords& kept, RecordsReader read) {
    engine::Assets& assets = engine::Engine::Current().Content();
    const std::shared_ptr<const engine::Json> document = assets.Document(name);
    if (kept.records && kept.source == document) return kept.records;
    ContentReader reader(assets.PathOf(name));
    std::shared_ptr<const void> records = read(*document, reader);
    reader.ThrowIfProblems();
    KeepRecords(kept, document, records);
    return records;
}

namespace {
std::string Shown(double v) {
    if (!(std::fabs(v) < 1e15)) {  // 1e300 in full would be three hundred digits
        return engine::FormatGeneral(v, 6);
    }
    std::string text = engine::FormatFixed(v, 6);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
}  // namespace

bool ContentReader::Within(double v, Limits limits, const Place& place, const char* why) {
    return Within(v, limits, place, std::string_view(why));
}

bool ContentReader::Within(double v, Limits limits, const Place& place, std::string_view why) {
    if (v >= limits.min && v <= limits.max) return true;
    std::string what = "must be between " + Shown(limits.min) + " and " + Shown(limits.max) + ", found " + Shown(v);
    if (!why.empty()) {
        what += ": ";
        what += why;
    }
    Problem(place, what);
    return false;
}

float ContentReader::NumberValue(const Json& value, const Place& place, Limits limits) {
    if (!value.IsNumber()) {
        Problem(place, "expected a number");
        return 0.0f;
    }
    // Checked as a double first: a value beyond a float's range must never be converted.
    const double v = value.AsDouble();
    if (!Within(v, limits, place)) return 0.0f;
    return static_cast<float>(v);
}

std::string ContentReader::TextValue(const Json& value, const Place& place) {
    if (!value.IsText()) {
        Problem(place, "expected text");
        return {};
    }
    return value.AsText();
}

int ContentReader::IntValue(const Json& value, const Place& place, Limits limits) {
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
