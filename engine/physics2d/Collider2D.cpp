#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/ColliderRegistry.h"

namespace engine {
namespace {
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

Collider2D::Collider2D() : _serial(NextSerial()) {}

// The engine always disables before destroying; this only guards a collider freed otherwise.
Collider2D::~Collider2D() { OnDisable(); }

void Collider2D::OnEnable() {
    Engine& e = GetGameObject().GetEngine();
    detail::ColliderRegistry::Roster().Add(e, _serial, this);
    _registeredIn = &e;
}

void Collider2D::OnDisable() {
    if (!_registeredIn) return;
    detail::ColliderRegistry::Roster().Remove(*_registeredIn, this);
    _registeredIn = nullptr;
}

void Collider2D::OnDestroy() { OnDisable(); }

Vector2 Collider2D::ToLocal(Vector2 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint(Vector3{worldPoint.x, worldPoint.y, GetTransform().Position().z});
    return Vector2{local.x, local.y} - _offset;
}

}  // namespace engine
