// Turns every finger that lands this frame into a world point and hands it to each touch
// receiver whose collider contains it. Touches an interface element took are left to it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace game {

class InputController : public engine::Component {
public:
    // The scene's input controller; reads null once it is gone.
    static InputController* Instance() { return _instance.Get(); }

    // The camera touches are mapped through: the authored one, else the main camera, looked up
    // when first needed and then held.
    engine::Camera* Camera();
    void SetCamera(engine::Camera* camera) { _camera = camera; }

    void Awake() override;
    void Update() override;

private:
    void Dispatch(engine::Vector2 screenPoint);

    static engine::Ref<InputController> _instance;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Collider2D*> _hits;  // reused so a touch does not allocate
};

}  // namespace game
