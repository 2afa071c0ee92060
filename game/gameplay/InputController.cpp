#include "game/gameplay/InputController.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/gameplay/ITouchReceiver.h"

namespace game {

engine::Ref<InputController> InputController::_instance;

namespace {

ITouchReceiver* ReceiverOn(const engine::GameObject& object) {
    for (const auto& c : object.Components())
        if (c->IsAlive())
            if (auto* receiver = dynamic_cast<ITouchReceiver*>(c.get())) return receiver;
    return nullptr;
}

}  // namespace

engine::Camera* InputController::Camera() {
    if (!_camera) _camera = engine::Camera::Main(GetGameObject().GetEngine());
    return _camera.Get();
}

void InputController::Awake() {
    _instance = this;
    // Room for every tile under a finger, taken while the scene is built rather than on a tap.
    _hits.reserve(8);
}

void InputController::Update() {
    const engine::InputState& input = GetGameObject().GetEngine().Input();
    // Counted afresh each time round: a receiver may do anything, the touch list stays put.
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began || touch.takenByInterface) continue;
        Dispatch(touch.position);
    }
}

void InputController::Dispatch(engine::Vector2 screenPoint) {
    engine::Camera* camera = Camera();
    if (!camera) return;
    const engine::Vector2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).XY();
    engine::Physics2D::OverlapPointAll(GetGameObject().GetEngine(), world, _hits);
    for (engine::Collider2D* collider : _hits) {
        if (!engine::IsLive(collider)) continue;
        // Every receiver under the finger gets the touch, whatever the one before answered.
        if (ITouchReceiver* receiver = ReceiverOn(collider->GetGameObject())) receiver->OnTouchDown();
    }
}

}  // namespace game
