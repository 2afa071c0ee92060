// Position, rotation and scale of a game object, local to its parent. World values are computed
// once per change and cached: a change marks the object and its subtree stale, and the next
// query recomputes only up the stale part of the parent chain.
// Scale composes per axis (a rotated, non-uniformly scaled child keeps no shear: the game never
// relies on one, and per-axis scale is what its authored values assume).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        MarkStale();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        _localRotation = q;
        MarkStale();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        MarkStale();
    }
    // Rotation about z in degrees (the only one a 2D game shows).
    float LocalAngle() const { return _localRotation.ZAngle(); }
    void SetLocalAngle(float degrees) { SetLocalRotation(Quaternion::AngleAxis(degrees, Vector3::Forward())); }

    Vector3 Position() const {
        Refresh();
        return _position;
    }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        Refresh();
        return _rotation;
    }
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const {
        Refresh();
        return _scale;
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

    // The parent changed: world values follow the new chain. (GameObject calls this.)
    void ParentChanged() {
        _stale = false;
        MarkStale();
    }

private:
    // A stale transform's whole subtree is stale too (a child is only ever fresh after its
    // parent), so marking stops at the first stale one.
    void MarkStale() {
        if (_stale) return;
        _stale = true;
        MarkChildrenStale();
    }
    void MarkChildrenStale();
    void Refresh() const {
        if (_stale) Recompute();
    }
    void Recompute() const;

    GameObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Vector3 _position;
    mutable Quaternion _rotation;
    mutable Vector3 _scale = Vector3::One();
    mutable bool _stale = true;
};

}  // namespace engine
