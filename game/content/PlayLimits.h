// What content must leave room for so that a game can always be played to its end: limits that
// follow from how the game uses a value, not from the values shipped. The content check holds
// every file to them; each reader names the value's place when one is outside.
#pragma once

#include <cstddef>

namespace game::PlayLimits {

// The longest word the game lays out: a word is typed into its pill letter by letter, so a
// longer one would hold the field still while it is typed, and overflow the pill.
inline constexpr size_t MAX_WORD_LETTERS = 12;
// How wide the game font's capitals are on average, per unit of font size, and how much of the
// pill a word may fill: the pill must hold MAX_WORD_LETTERS such letters.
inline constexpr float MEAN_CAPITAL_EM = 0.66f;
inline constexpr float WORD_PILL_FILL = 0.94f;

// The word's flights hold the field still until they land. Their curves are speeds, at least 5
// times the curve's value in fractions of the way a second: at its slowest point a curve must
// still bring the flight in within this long.
inline constexpr double MAX_FLIGHT_SECONDS = 2.0;
inline constexpr double MIN_FLIGHT_FACTOR = 5.0;
inline constexpr double MIN_FLIGHT_SPEED = 1.0 / (MIN_FLIGHT_FACTOR * MAX_FLIGHT_SECONDS);
// A flight's curve is read at its progress, from 0 to 1: a key outside never plays.
inline constexpr float FLIGHT_START = 0.0f, FLIGHT_END = 1.0f;

// Entry 0 of the field's letter weights seeds the next letter of the word, the only one a right
// tap can take; it must have this share of all the weights at least.
inline constexpr float MIN_NEXT_LETTER_SHARE = 0.1f;

// The field: how close ahead of the camera it must reach, and how close to the edge of what the
// camera shows, in world units, for a value to count as inside.
inline constexpr float FIELD_MARGIN = 0.01f;

}  // namespace game::PlayLimits
