// The particle bursts of the field and the game scene: a layer of circles and, above it, half as
// many diamond sparks. A burst removes itself once its particles have faded.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game {

struct BurstLook {
    int burstCount = 16;
    float lifetime = 0.6f;           // seconds
    engine::Vector2 speed{1.5f, 4.0f};  // world units per second, least to most
    engine::Vector2 size{0.1f, 0.2f};   // world units, least to most
    float gravity = 6.0f;            // world units per second squared
};

// `circles` and `sparks` are the start colours (a tile's burst recolours them when it spawns one).
engine::TemplateRef MakeBurstTemplate(const char* name, const BurstLook& look, const engine::Color& circles,
                                      const engine::Color& sparks, float sparkSizeScale, int sortingOrder);

}  // namespace game
