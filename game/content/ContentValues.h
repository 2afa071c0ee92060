// The small values content is made of, read through a ContentReader so that every problem is
// recorded with its place and reading goes on: pairs, sizes, positive numbers, colours and speed curves.
// On a problem the fallback (zeros, or white for a colour) is returned.
#pragma once

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/content/ContentReader.h"

namespace game {

// Bounds of sizes and other positive amounts, in world units, seconds or canvas pixels alike.
inline constexpr double MAX_AMOUNT = 10000;

// parent[key] as [x, y], each within the limits.
engine::Vector2 ReadPair(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, Limits limits = Limits::ANY);
// A range [low, high] within the limits, low not above high.
engine::Vector2 ReadSpan(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, Limits limits);
// A pair with a positive width and height, at most `max`.
engine::Vector2 ReadSize(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                         const Place& place, double max = MAX_AMOUNT);
float ReadPositive(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                   const Place& place, double max = MAX_AMOUNT);
// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                        const Place& place);
// [[time, value], ...] with rising times from 0 to 1 and speeds that land a flight in good time,
// between the keys too (a flight's curve, played at its progress).
engine::AnimationCurve ReadSpeedCurve(ContentReader& reader, const ContentReader::Json& parent, const char* key,
                                      const Place& place);
// A colour already at hand, such as a list item; `place` is its own place.
engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const Place& place);

}  // namespace game
