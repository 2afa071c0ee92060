#include "game/progress/ContentValues.h"

namespace game {
namespace {

engine::Color ParseColor(ContentReader& reader, const std::string& text, const std::string& place) {
    engine::Color c = engine::Color::White();
    // Empty is no colour either: it would draw white where the author meant something else.
    if (!engine::Color::FromHex(text.c_str(), c))
        reader.Problem(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return c;
}

}  // namespace

engine::Vector2 ReadPair(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place, Limits limits) {
    const ContentReader::Json* list = reader.List(parent, key, place);
    if (!list) return {};
    const std::string at = ContentReader::Field(place, key);
    if (list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        reader.Problem(at, "expected two numbers");
        return {};
    }
    return {reader.NumberValue((*list)[0], ContentReader::Item(at, 0), limits),
            reader.NumberValue((*list)[1], ContentReader::Item(at, 1), limits)};
}

engine::Vector2 ReadSpan(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place, Limits limits) {
    const engine::Vector2 v = ReadPair(reader, parent, key, place, limits);
    if (v.x > v.y) reader.Problem(ContentReader::Field(place, key), "the low end is above the high end");
    return v;
}

engine::Vector2 ReadSize(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place, double max) {
    const engine::Vector2 v = ReadPair(reader, parent, key, place, {0, max});
    if (!(v.x > 0 && v.y > 0)) reader.Problem(ContentReader::Field(place, key), "needs a positive width and height");
    return v;
}

float ReadPositive(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                   const std::string& place, double max) {
    const float v = reader.Number(parent, key, place, {0, max});
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

engine::Color ReadColor(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                        const std::string& place) {
    const std::string text = reader.Text(parent, key, place);
    // Missing or not text is already recorded; the colour is judged only when there is one.
    const auto it = parent.is_object() ? parent.find(key) : parent.end();
    if (it == parent.end() || !it->is_string()) return engine::Color::White();
    return ParseColor(reader, text, ContentReader::Field(place, key));
}

engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const std::string& place) {
    const std::string text = reader.TextValue(value, place);
    return value.is_string() ? ParseColor(reader, text, place) : engine::Color::White();
}

}  // namespace game
