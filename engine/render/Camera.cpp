#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/EngineRoster.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/text/DecimalFormat.h"

namespace engine {
namespace {

// Live cameras per engine, in creation order.
EngineRoster& Cameras() {
    static EngineRoster cameras;
    return cameras;
}

Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

uint64_t Camera::NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

Camera* Camera::Main() {
    const Engine* e = Engine::CurrentOrNull();
    return e ? Main(*e) : nullptr;
}

Camera* Camera::Main(const Engine& engine) {
    const auto* list = Cameras().Of(engine);
    if (!list) return nullptr;
    Camera* first = nullptr;
    for (const auto& [serial, item] : *list) {
        auto* cam = static_cast<Camera*>(item);
        if (!cam->IsActiveAndEnabled()) continue;
        if (cam->_isMain) return cam;
        if (!first) first = cam;
    }
    return first;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0.0f) || !std::isfinite(halfHeight))
        throw OutOfRangeError("Camera: orthographic size must be positive, got " + FormatFixed(halfHeight, 6));
    _orthographicSize = halfHeight;
}

float Camera::Aspect() const {
    const Engine& e = GetGameObject().GetEngine();
    return e.ScreenHeight() > 0 ? static_cast<float>(e.ScreenWidth()) / static_cast<float>(e.ScreenHeight()) : 1.0f;
}

float Camera::PixelsPerWorldUnit() const {
    return static_cast<float>(GetGameObject().GetEngine().ScreenHeight()) / (2.0f * _orthographicSize);
}

Vector3 Camera::WorldToScreenVector(Vector3 world) const {
    const Vector3 local = Inverse(GetTransform().Rotation()) * world;
    const float ppu = PixelsPerWorldUnit();
    return {local.x * ppu, local.y * ppu, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Engine& e = GetGameObject().GetEngine();
    const Vector3 s = WorldToScreenVector(world - GetTransform().Position());
    return {s.x + static_cast<float>(e.ScreenWidth()) * 0.5f, s.y + static_cast<float>(e.ScreenHeight()) * 0.5f, s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Engine& e = GetGameObject().GetEngine();
    const float ppu = PixelsPerWorldUnit();
    const Vector3 local{(screen.x - static_cast<float>(e.ScreenWidth()) * 0.5f) / ppu,
                        (screen.y - static_cast<float>(e.ScreenHeight()) * 0.5f) / ppu, screen.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

void Camera::OnEnable() {
    Engine& e = GetGameObject().GetEngine();
    Cameras().Add(e, _serial, this);
    _registeredIn = &e;
}

void Camera::OnDisable() {
    if (!_registeredIn) return;
    Cameras().Remove(*_registeredIn, this);
    _registeredIn = nullptr;
}

void Camera::OnDestroy() { OnDisable(); }

// The engine always disables before destroying; this only guards a camera freed some other way.
Camera::~Camera() { OnDisable(); }

void Camera::Draw(RenderContext& ctx) {
    if (Main(ctx.engine) == this) ctx.list.background = _background;
}

}  // namespace engine
