#include "engine/core/Random.h"

#include <cmath>

#include "engine/app/Engine.h"

namespace engine {

void RandomSource::Seed(uint64_t seed) {
    _state = 0;
    _inc = (seed << 1u) | 1u;
    NextUInt();
    _state += seed ^ 0x9e3779b97f4a7c15ULL;
    NextUInt();
}

uint32_t RandomSource::NextUInt() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw unbiased for spans that do not divide 2^32.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomSource::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float RandomSource::Range(float min, float max) {
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    const float v = lo + (hi - lo) * Value();
    return v > hi ? hi : v;
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Value() * 2.0f * PI;
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

RandomSource& Random::Source() { return Engine::Current().Rng(); }
int Random::Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
float Random::Value() { return Source().Value(); }
Vector2 Random::InsideUnitCircle() { return Source().InsideUnitCircle(); }

}  // namespace engine
