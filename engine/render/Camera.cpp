#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recycler.h"
#include "engine/text/DecimalFormat.h"
#include "engine/core/InsertAt.h"

namespace engine {
namespace {

// Live cameras per engine, in creation order. Usually one engine, so a flat list of pairs.
struct CameraList {
    const Engine* engine;
    RecycledVector<std::pair<uint64_t, Camera*>> cameras;  // recycled: each scene load drops and remakes it
};
std::vector<CameraList>& Lists() {
    static std::vector<CameraList> lists;
    return lists;
}
CameraList* ListFor(const Engine& e) {
    for (auto& l : Lists())
        if (l.engine == &e) return &l;
    return nullptr;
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
    CameraList* list = ListFor(engine);
    if (!list) return nullptr;
    Camera* first = nullptr;
    for (const auto& [serial, cam] : list->cameras) {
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
    CameraList* list = ListFor(e);
    if (!list) {
        Lists().push_back({&e, {}});
        list = &Lists().back();
    }
    auto& cams = list->cameras;
    const auto at = std::lower_bound(cams.begin(), cams.end(), _serial,
                                     [](const auto& entry, uint64_t s) { return entry.first < s; });
    if (at == cams.end() || at->second != this) {
        InsertAt(cams, static_cast<size_t>(at - cams.begin()), std::pair<uint64_t, Camera*>{_serial, this});
    }
    _registeredIn = &e;
}

void Camera::OnDisable() {
    if (!_registeredIn) return;
    auto& lists = Lists();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        if (it->engine != _registeredIn) continue;
        std::erase_if(it->cameras, [this](const auto& entry) { return entry.second == this; });
        if (it->cameras.empty()) lists.erase(it);
        break;
    }
    _registeredIn = nullptr;
}

void Camera::OnDestroy() { OnDisable(); }

// The engine always disables before destroying; this only guards a camera freed some other way.
Camera::~Camera() { OnDisable(); }

void Camera::Draw(RenderContext& ctx) {
    if (Main(ctx.engine) == this) ctx.list.background = _background;
}

}  // namespace engine
