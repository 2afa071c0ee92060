#include "game/progress/ContentValues.h"

#include "engine/anim/AnimationCurve.h"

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
    return ParseColor(reader, reader.Text(parent, key, place), ContentReader::Field(place, key));
}

engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const std::string& place) {
    return ParseColor(reader, reader.TextValue(value, place), place);
}

// [[time, value], ...] with rising times. The values are speeds: one of 0 or less would stop a
// flight for good, so it is refused.
engine::AnimationCurve ReadSpeedCurve(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                                      const std::string& place) {
    engine::AnimationCurve curve;
    const std::string at = ContentReader::Field(place, key);
    const ContentReader::Json* list = reader.List(parent, key, place);
    if (!list) return engine::AnimationCurve::Constant(0, 1, 1);
    float lastTime = -1.0f;
    for (size_t i = 0; i < list->size(); ++i) {
        const ContentReader::Json& key2 = (*list)[i];
        const std::string item = ContentReader::Item(at, i);
        if (!key2.is_array() || key2.size() != 2 || !key2[0].is_number() || !key2[1].is_number()) {
            reader.Problem(item, "expected a key [time, value]");
            continue;
        }
        const float time = key2[0].get<float>(), value = key2[1].get<float>();
        if (!(time > lastTime)) reader.Problem(item, "times must rise from key to key");
        if (!(value > 0.0f)) reader.Problem(item, "a speed of 0 or less would stop the flight");
        lastTime = time;
        curve.AddKey(time, value);
    }
    if (curve.Empty()) {
        reader.Problem(at, "needs at least one key");
        return engine::AnimationCurve::Constant(0, 1, 1);
    }
    curve.SmoothTangents();
    return curve;
}

}  // namespace game
