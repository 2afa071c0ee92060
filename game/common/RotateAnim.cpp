/*
 * Turns the object by speed times frame time, so the pace is independent of frame rate: 30 degrees
 * per second over 0.02 seconds adds 0.6 degrees.
 */
#include "game/common/RotateAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RotateAnim::Update() {
    engine::Transform& t = GetTransform();
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(_speed * engine::Time::DeltaTime(), engine::Vector3::Forward());
    t.SetRotation(turn * t.Rotation());
}

}  // namespace game
