#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform& t = GetTransform();
    const Vector3 centre = t.TransformPoint(Vector3{Offset().x, Offset().y, 0});
    const Vector3 s = t.LossyScale();
    const float r = _radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = worldPoint.x - centre.x, dy = worldPoint.y - centre.y;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
