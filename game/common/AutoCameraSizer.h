// Fits the camera on its object to a world height or width, once, from the screen size at that
// moment; later rotation or resizing is not followed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/IInilizable.h"

namespace engine {
class Camera;
}

namespace game {

class AutoCameraSizer : public engine::Component, public IInilizable {
public:
    enum class Mode { VerticalFit = 0, HorizontalFit = 1 };

    void SetMode(Mode mode) { _mode = mode; }
    // World units visible along the fitted direction.
    void SetSize(float worldUnits) { _size = worldUnits; }

    bool Initialized() const override { return _initialized; }
    // Throws engine::InvalidOperationError when its object has no camera.
    void Init() override;

    void Awake() override { Init(); }

private:
    Mode _mode = Mode::VerticalFit;
    float _size = 10.0f;
    engine::Ref<engine::Camera> _camera;
    bool _initialized = false;
};

}  // namespace game
