// A seedable uniform random source (PCG32), the same on every platform and standard library.
// Whole numbers in a half-open range, floats in a closed range, a point inside the unit circle.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, max], both ends included; either order.
    float Range(float min, float max);
    float Value();  // [0, 1]
    Vector2 InsideUnitCircle();

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

// The current engine's source, as game code reads it.
struct Random {
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();
    static Vector2 InsideUnitCircle();
    static RandomSource& Source();
};

}  // namespace engine
