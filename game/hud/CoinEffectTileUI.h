// One coin picture of a burst: a tiny simulation on the screen overlay. Velocity and gravity
// are in the world units of the main camera and applied to the coin's position in screen
// pixels; the coin also spins and grows for as long as it lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class CoinEffectTileUI : public engine::Component {
public:
    static constexpr float DEFAULT_GRAVITY = -29.43f;
    static constexpr float DEFAULT_SCALE_FACTOR = 0.5f;

    float Gravity() const { return _gravity; }
    void SetGravity(float g) { _gravity = g; }
    engine::Vector2 Velocity() const { return _velocity; }
    void SetVelocity(engine::Vector2 v) { _velocity = v; }
    bool Simulate() const { return _simulate; }
    void SetSimulate(bool s) { _simulate = s; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    // The local turn about the screen's normal, in degrees; setting it keeps any other turn.
    float Angle() const;
    void SetAngle(float degrees);

    // A movement in world units as screen pixels.
    engine::Vector2 WordDeltaToScreenDelta(engine::Vector2 delta) const;
    // The part of the world the camera showed when the coin was made.
    engine::Rect WorldRect() const { return _worldRect; }

    // Throws engine::InvalidOperationError without a main camera and engine::NotSupportedError
    // for a camera that is not orthographic.
    void Awake() override;
    void Update() override;

private:
    float _gravity = DEFAULT_GRAVITY;
    engine::Vector2 _velocity;
    bool _simulate = true;
    float _scaleFactor = DEFAULT_SCALE_FACTOR;
    float _angularVelocity = 0.0f;
    engine::Ref<engine::Camera> _camera;
    engine::Rect _worldRect;
    bool _measured = false;
};

}  // namespace game
