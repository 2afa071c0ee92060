// A damped, noisy back-and-forth of the camera's own object about its resting place (local
// position zero, no local rotation): legs that swing across the rest point with decaying
// strength, tilting a little with each, then a return to rest. One shake at a time.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace game {

class CameraShake : public engine::Component {
public:
    // The largest tilt, in degrees.
    static constexpr float MAX_ANGLE = 10.0f;

    struct Properties {
        float angle = 0;            // direction of the first swing, degrees from +x, counter-clockwise
        float strength = 0;         // largest offset, world units
        float maxSpeed = 0;         // leg speed at full strength, units per second
        float minSpeed = 0;         // leg speed at zero strength, units per second
        float duration = 0;         // seconds for the strength to decay to zero
        float noisePercent = 0;     // 0..1 of a quarter turn of random deviation per leg
        float dampingPercent = 0;   // 0..1, shape of the decay (see DampingCurve)
        float rotationPercent = 0;  // 0..1 of MAX_ANGLE at full strength

        Properties() = default;
        // `speed` becomes maxSpeed; minSpeed stays 0; the percentages are clamped to 0..1.
        Properties(float angle, float strength, float speed, float duration, float noisePercent,
                   float dampingPercent, float rotationPercent);
    };

    const Properties& GetProperties() const { return _properties; }
    void SetProperties(const Properties& properties) { _properties = properties; }

    // Shakes with the authored properties.
    void Shake();
    // Replaces any shake under way, from wherever the object is now.
    void Shake(const Properties& properties);
    engine::Routine ShakeEnumerator(Properties properties);

    // The strength left at completion x (0..1): 1 at 0, 0 at 1; a low dampingPercent holds the
    // strength up longer, a high one drops it early.
    static float DampingCurve(float x, float dampingPercent);

private:
    Properties _properties;
    uint64_t _currentShakeCoroutine = 0;  // 0: none started yet
};

}  // namespace game
