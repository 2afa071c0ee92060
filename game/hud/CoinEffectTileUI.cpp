#include "game/hud/CoinEffectTileUI.h"

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

float CoinEffectTileUI::Angle() const { return GetTransform().LocalAngle(); }

void CoinEffectTileUI::SetAngle(float degrees) {
    engine::Transform& t = GetTransform();
    // Euler angles apply z first, so a turn about the local z axis changes only the z angle.
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees - t.LocalAngle(), engine::Vector3::Forward());
    t.SetLocalRotation(engine::Quaternion::Normalize(t.LocalRotation() * turn));
}

engine::Vector2 CoinEffectTileUI::WordDeltaToScreenDelta(engine::Vector2 delta) const {
    const engine::Engine& e = GetGameObject().GetEngine();
    return {delta.x * static_cast<float>(e.ScreenWidth()) / _worldRect.width,
            delta.y * static_cast<float>(e.ScreenHeight()) / _worldRect.height};
}

void CoinEffectTileUI::Awake() {
    engine::Camera* camera = engine::Camera::Main(GetGameObject().GetEngine());
    if (!camera) throw engine::InvalidOperationError("CoinEffectTileUI on " + Name() + " needs a main camera");
    if (!camera->Orthographic())
        throw engine::NotSupportedError("CoinEffectTileUI on " + Name() + ": only an orthographic camera is supported");
    _camera = camera;
    const engine::Engine& e = GetGameObject().GetEngine();
    const engine::Vector3 a = camera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 b = camera->ScreenToWorldPoint(
        {static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()), 0});
    _worldRect = {a.x, a.y, b.x - a.x, b.y - a.y};
    _measured = true;
}

void CoinEffectTileUI::Update() {
    // A coin whose creation failed has no world to measure its moves by.
    if (!_simulate || !_measured) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    const engine::Vector2 step = WordDeltaToScreenDelta(_velocity * dt);
    t.SetPosition(t.Position() + engine::Vector3{step.x, step.y, 0});
    t.SetLocalRotation(engine::Quaternion::Normalize(
        t.LocalRotation() * engine::Quaternion::AngleAxis(_angularVelocity * dt, engine::Vector3::Forward())));
    _velocity.y += _gravity * dt;
    t.SetLocalScale(t.LocalScale() + t.LocalScale() * (_scaleFactor * dt));
}

}  // namespace game
