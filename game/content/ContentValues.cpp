#include "game/content/ContentValues.h"

#include "engine/anim/AnimationCurve.h"
#include "game/content/PlayLimits.h"
#include "engine/text/DecimalFormat.h"

namespace game {
namespace {

engine::Color ParseColor(ContentReader& reader, const std::string& text, const Place& place) {
    engine::Color c = engine::Color::White();
    // Empty is no colour either: it would draw white where the author meant something else.
    if (!engine::Color::FromHex(text.c_str(), c))
        reader.Problem(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return c;
}

}  // namespace

engine::Vector2 ReadPair(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, Limits limits) {
    const ContentReader::Json* list = reader.List(parent, key, place);
    if (!list) return {};
    const Place at = ContentReader::Field(place, key);
    if (list->Size() != 2 || !(*list)[0].IsNumber() || !(*list)[1].IsNumber()) {
        reader.Problem(at, "expected two numbers");
        return {};
    }
    return {reader.NumberValue((*list)[0], ContentReader::Item(at, 0), limits),
            reader.NumberValue((*list)[1], ContentReader::Item(at, 1), limits)};
}

engine::Vector2 ReadSpan(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, Limits limits) {
    const engine::Vector2 v = ReadPair(reader, parent, key, place, limits);
    if (v.x > v.y) reader.Problem(ContentReader::Field(place, key), "the low end is above the high end");
    return v;
}

engine::Vector2 ReadSize(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, double max) {
    const engine::Vector2 v = ReadPair(reader, parent, key, place, {0, max});
    if (!(v.x > 0 && v.y > 0)) reader.Problem(ContentReader::Field(place, key), "needs a positive width and height");
    return v;
}

float ReadPositive(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                   const Place& place, double max) {
    const float v = reader.Number(parent, key, place, {0, max});
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

engine::Color ReadColor(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                        const Place& place) {
    const std::string text = reader.Text(parent, key, place);
    // Missing or not text is already recorded; the colour is judged only when there is one.
    const ContentReader::Json* value = parent.Find(key);
    if (!value || !value->IsText()) return engine::Color::White();
    return ParseColor(reader, text, ContentReader::Field(place, key));
}

engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const Place& place) {
    const std::string text = reader.TextValue(value, place);
    return value.IsText() ? ParseColor(reader, text, place) : engine::Color::White();
}

// [[time, value], ...] with rising times. The values are speeds of a flight that holds the field
// still until it lands: the curve is played at the flight's progress, so its keys lie from 0 to 1,
// and it must stay fast enough, between its keys too, to land in good time.
engine::AnimationCurve ReadSpeedCurve(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                                      const Place& place) {
    using namespace PlayLimits;
    constexpr Limits TIMES{FLIGHT_START, FLIGHT_END}, SPEEDS{MIN_FLIGHT_SPEED, 1000};
    const std::string why = "a slower flight would hold the field still for more than " + std::to_string(static_cast<int>(MAX_FLIGHT_SECONDS)) + " seconds";
    engine::AnimationCurve curve;
    const Place at = ContentReader::Field(place, key);
    const ContentReader::Json* list = reader.List(parent, key, place);
    if (!list) return engine::AnimationCurve::Constant(0, 1, 1);
    const size_t problemsBefore = reader.Problems().size();
    double lastTime = -1.0;
    for (size_t i = 0; i < list->Size(); ++i) {
        const ContentReader::Json& key2 = (*list)[i];
        const Place item = ContentReader::Item(at, i);
        if (!key2.IsList() || key2.Size() != 2 || !key2[0].IsNumber() || !key2[1].IsNumber()) {
            reader.Problem(item, "expected a key [time, value]");
            continue;
        }
        // Judged as read, before a float could turn a huge time into an infinity.
        const double time = key2[0].AsDouble(), value = key2[1].AsDouble();
        if (!reader.Within(time, TIMES, ContentReader::Item(item, 0), "the flight plays its curve from 0 to 1")) continue;
        if (!(time > lastTime)) reader.Problem(item, "times must rise from key to key");
        if (!(value > 0.0)) reader.Problem(item, "a speed of 0 or less would stop the flight");
        else if (!reader.Within(value, SPEEDS, ContentReader::Item(item, 1), why)) continue;
        lastTime = time;
        curve.AddKey(static_cast<float>(time), static_cast<float>(value));
    }
    if (curve.Empty()) {
        if (reader.Problems().size() == problemsBefore) reader.Problem(at, "needs at least one key");
        return engine::AnimationCurve::Constant(0, 1, 1);
    }
    curve.SmoothTangents();
    // Smoothed, a curve may swing below its keys between two of them.
    if (const float lowest = curve.Lowest(FLIGHT_START, FLIGHT_END);
        reader.Problems().size() == problemsBefore && lowest < MIN_FLIGHT_SPEED)
        reader.Problem(at, "dips to " + engine::FormatFixed(lowest, 6) + " between its keys, below " +
                               engine::FormatFixed(MIN_FLIGHT_SPEED, 6) + ": " + why);
    return curve;
}

}  // namespace game
