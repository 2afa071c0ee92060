/*
 * Each function takes its colour by value and builds a new one, so the caller's stays untouched;
 * the new component is not clamped here.
 */
#include "game/common/ColorExtensions.h"

using engine::Color;

namespace game {

Color ColorExtensions::WithAlpha(Color color, float a) { return {color.r, color.g, color.b, a}; }
Color ColorExtensions::WithRed(Color color, float r) { return {r, color.g, color.b, color.a}; }
Color ColorExtensions::WithGreen(Color color, float g) { return {color.r, g, color.b, color.a}; }
Color ColorExtensions::WithBlue(Color color, float b) { return {color.r, color.g, b, color.a}; }

}  // namespace game
