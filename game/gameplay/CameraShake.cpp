#include "game/gameplay/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/settings/Settings.h"

namespace game {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Spherical blend along the shorter arc; falls back to the normalised linear blend when the
// two are nearly the same rotation.
engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) return engine::Quaternion::Lerp(a, b, t);
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return engine::Quaternion::Normalize(
        {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

}  // namespace

CameraShake::Properties::Properties(float angle_, float strength_, float speed, float duration_, float noise,
                                    float damping, float rotation)
    : angle(angle_),
      strength(strength_),
      maxSpeed(speed),
      minSpeed(0.0f),
      duration(duration_),
      noisePercent(Clamp01(noise)),
      dampingPercent(Clamp01(damping)),
      rotationPercent(Clamp01(rotation)) {}

void CameraShake::Shake() { Shake(_properties); }

void CameraShake::Shake(const Properties& properties) {
    if (_currentShakeCoroutine != 0) StopCoroutine(_currentShakeCoroutine);
    _currentShakeCoroutine = StartCoroutine(ShakeEnumerator(properties));
}

float CameraShake::DampingCurve(float x, float dampingPercent) {
    x = Clamp01(x);
    const float p = 2.0f + (0.25f - 2.0f) * Clamp01(dampingPercent);
    const float k = 1.0f - std::pow(x, p);
    return k * k * k;
}

engine::Routine CameraShake::ShakeEnumerator(Properties properties) {
    float completion = 0.0f;
    float moved = 0.0f;  // progress along the current leg, 0..1
    float direction = properties.angle * 0.017453292f - engine::PI;
    engine::Vector3 startOffset, targetOffset;
    float legLength = 0.0f;
    float legSpeed = 0.0f;
    engine::Quaternion startRotation = engine::Quaternion::Identity();
    engine::Quaternion targetRotation = engine::Quaternion::Identity();
    engine::Transform& transform = GetTransform();
    // The shake's own pose, which it shows unless the player asked for less motion: then it
    // runs its legs and draws its noise all the same (the game after it plays the same), unseen.
    engine::Vector3 offset = transform.LocalPosition();
    engine::Quaternion tilted = transform.LocalRotation();

    for (;;) {
        if (moved >= 1.0f || completion == 0.0f) {
            const float a = DampingCurve(completion, properties.dampingPercent);
            // Half a turn from the last leg, give or take the noise.
            direction += (engine::Random::Value() - 0.5f) * engine::PI * properties.noisePercent + engine::PI;
            targetOffset = engine::Vector3{std::cos(direction), std::sin(direction), 0.0f} * (a * properties.strength);
            startOffset = offset;
            legLength = engine::Vector3::Distance(targetOffset, startOffset);
            const engine::Vector3 tilt = engine::Vector3{targetOffset.y, targetOffset.x, 0.0f}.Normalized() *
                                         (a * properties.rotationPercent * MAX_ANGLE);
            targetRotation = engine::Quaternion::Euler(tilt);
            startRotation = tilted;
            legSpeed = properties.minSpeed + (properties.maxSpeed - properties.minSpeed) * a;
            moved = 0.0f;
        }
        const float dt = engine::Time::DeltaTime();
        completion += properties.duration > 0.0f ? dt / properties.duration : 1.0f;
        // A leg that has nowhere to go, or no speed to get there, is over at once: with no
        // speed left the return to rest would otherwise never arrive and leave the camera off
        // its resting place for good.
        if (legLength > 0.0f && legSpeed > 0.0f) moved += dt / legLength * legSpeed;
        else moved = 1.0f;
        const float m = Clamp01(moved);
        offset = engine::Vector3::Lerp(startOffset, targetOffset, m);
        tilted = Slerp(startRotation, targetRotation, m);
        if (!Settings::ReducedMotion()) {
            transform.SetLocalPosition(offset);
            transform.SetLocalRotation(tilted);
        }
        co_await engine::NextFrame();
        if (!(legLength > 0.0f)) co_return;
    }
}

}  // namespace game
