// Spins its object about the screen's depth axis at a constant speed, on top of whatever
// rotation it already has.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"

namespace game {

class RotateAnim : public engine::Component {
public:
    static constexpr float DEFAULT_SPEED = 30.0f;

    // Degrees per second; positive turns anticlockwise on screen.
    float Speed() const { return _speed; }
    void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }
    void DescribeFields(engine::FieldWriter& w) const override { w.Add("speed", _speed); }

    void Update() override;

private:
    float _speed = DEFAULT_SPEED;
};

}  // namespace game
