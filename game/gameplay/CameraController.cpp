#include "game/gameplay/CameraController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraShake.h"

namespace game {

void CameraController::Shake() {
    if (CameraShake* shaker = _shaker.Get()) shaker->Shake();
}

// Anyone else who moves the rig (a scene builder, a test) is followed, not fought.
void CameraController::AdoptMovedTransform() {
    const float y = GetTransform().Position().y;
    if (!_tracking || std::fabs(y - _shownY) > 1e-4f) {
        _steppedY = y;
        _shownY = y;
        _tracking = true;
    }
}

void CameraController::FixedUpdate() {
    if (!_active) return;
    AdoptMovedTransform();
    _steppedY += _speed * engine::Time::FixedDeltaTime();
    // World space, so the shake's local offset on the camera below is left alone.
    _shownY = _steppedY;
    engine::Transform& t = GetTransform();
    t.SetPosition(engine::Vector3(t.Position().x, _shownY, t.Position().z));
}

void CameraController::LateUpdate() {
    if (!_active) return;
    AdoptMovedTransform();
    _shownY = _steppedY + _speed * engine::Time::FixedStepRemainder();
    engine::Transform& t = GetTransform();
    t.SetPosition(engine::Vector3(t.Position().x, _shownY, t.Position().z));
}

}  // namespace game
