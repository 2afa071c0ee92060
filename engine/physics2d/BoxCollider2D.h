// A rectangle collider: a size and an offset in the object's local units, so it turns and
// scales with the object. Used by point queries only.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Full width and height in the object's local units.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
