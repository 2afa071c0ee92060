// A circle collider: a radius and an offset in the object's local units. Non-uniform scale
// keeps it round (the larger axis scale wins). Used by point queries only.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    // In local units; scaled by the larger of the x and y scales, as 2D engines do.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
