#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 p = Position();
    return p + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return SafeDivide(Inverse(Rotation()) * (world - Position()), LossyScale());
}

// The same arithmetic, in the same order, as deriving each value through the chain on every
// query did: cached values are bit for bit what a fresh walk gives.
void Transform::Recompute() const {
    const Transform* parent = Parent();
    if (parent) {
        _position = parent->TransformPoint(_localPosition);
        _rotation = parent->Rotation() * _localRotation;
        _scale = Vector3::Scale(parent->LossyScale(), _localScale);
    } else {
        _position = _localPosition;
        _rotation = _localRotation;
        _scale = _localScale;
    }
    _stale = false;
}

void Transform::MarkChildrenStale() {
    for (const auto& child : _owner.Children()) child->GetTransform().MarkStale();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * world : world);
}

}  // namespace engine
