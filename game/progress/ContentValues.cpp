#include "game/progress/ContentValues.h"

namespace game {
namespace {

engine::Color ParseColor(ContentReader& reader, const std::string& text, const std::string& place) {
    engine::Color c = engine::Color::White();
    if (!text.empty() && !engine::Color::FromHex(text.c_str(), c))
        reader.Problem(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return c;
}

}  // namespace

engine::Vector2 ReadPair(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place) {
    const ContentReader::Json* list = reader.List(parent, key, place);
    if (!list) return {};
    if (list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        reader.Problem(ContentReader::Field(place, key), "expected two numbers");
        return {};
    }
    return {(*list)[0].get<float>(), (*list)[1].get<float>()};
}

engine::Vector2 ReadSize(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place) {
    const engine::Vector2 v = ReadPair(reader, parent, key, place);
    if (!(v.x > 0 && v.y > 0)) reader.Problem(ContentReader::Field(place, key), "needs a positive width and height");
    return v;
}

float ReadPositive(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                   const std::string& place) {
    const float v = reader.Number(parent, key, place);
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

engine::Color ReadColor(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                        const std::string& place) {
    return ParseColor(reader, reader.Text(parent, key, place), ContentReader::Field(place, key));
}

engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const std::string& place) {
    return ParseColor(reader, reader.TextValue(value, place), place);
}

}  // namespace game
