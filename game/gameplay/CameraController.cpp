#include "game/gameplay/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraShake.h"

namespace game {

void CameraController::Shake() {
    if (CameraShake* shaker = _shaker.Get()) shaker->Shake();
}

void CameraController::FixedUpdate() {
    if (!_active) return;
    // World space, so the shake's local offset on the camera below is left alone.
    GetTransform().Translate({0.0f, _speed * engine::Time::FixedDeltaTime(), 0.0f});
}

}  // namespace game
