#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 p = ToLocal(worldPoint);
    return std::fabs(p.x) <= std::fabs(_size.x) * 0.5f && std::fabs(p.y) <= std::fabs(_size.y) * 0.5f;
}

}  // namespace engine
