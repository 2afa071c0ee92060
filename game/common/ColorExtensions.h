// Copies of a colour with one component replaced.
#pragma once

#include "engine/core/Math.h"

namespace game {

class ColorExtensions {
public:
    static engine::Color WithAlpha(engine::Color color, float a);
    static engine::Color WithRed(engine::Color color, float r);
    static engine::Color WithGreen(engine::Color color, float g);
    static engine::Color WithBlue(engine::Color color, float b);
};

}  // namespace game
