// Carries the camera up the tile field at a constant speed on the fixed step while active, and
// passes shake requests on to the camera's shaker. Between steps the camera is shown where the
// motion has really got to, so the 50 Hz step never judders on a 60 or 120 Hz screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CameraShake.h"

namespace game {

class CameraController : public engine::Component {
public:
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    // World units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void DescribeFields(engine::FieldWriter& w) const override { w.Add("speed", _speed); }
    CameraShake* Shaker() const { return _shaker.Get(); }
    void SetShaker(CameraShake* shaker) { _shaker = shaker; }

    void Shake();

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // The stepped position; the transform shows it plus the motion since the last step.
    void AdoptMovedTransform();
    float _steppedY = 0.0f;
    float _shownY = 0.0f;
    bool _tracking = false;
    float _speed = 5.0f;
    engine::Ref<CameraShake> _shaker;
    bool _active = true;
};

}  // namespace game
