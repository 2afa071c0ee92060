/*
 * Computes new vectors and numbers from its arguments without changing the vectors passed in. The
 * nearest-point overloads with fewer outputs forward to the full one, which decides by angles
 * whether the point lies beside the segment or beyond one of its ends. Range arguments are packed
 * into a vector as a pair of bounds.
 */
#include "game/common/VectorExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

using engine::Vector2;
using engine::Vector3;

namespace game {

Vector3 VectorExtensions::WithX(Vector3 vec, float x) { return {x, vec.y, vec.z}; }
Vector3 VectorExtensions::WithY(Vector3 vec, float y) { return {vec.x, y, vec.z}; }
Vector3 VectorExtensions::WithZ(Vector3 vec, float z) { return {vec.x, vec.y, z}; }
Vector2 VectorExtensions::WithX(Vector2 vec, float x) { return {x, vec.y}; }
Vector2 VectorExtensions::WithY(Vector2 vec, float y) { return {vec.x, y}; }
Vector3 VectorExtensions::WithXY(Vector3 vec, float x, float y) { return {x, y, vec.z}; }
Vector3 VectorExtensions::WithXZ(Vector3 vec, float x, float z) { return {x, vec.y, z}; }
Vector3 VectorExtensions::WithYZ(Vector3 vec, float y, float z) { return {vec.x, y, z}; }
Vector2 VectorExtensions::ToXZ(Vector3 vec) { return {vec.x, vec.z}; }
// Undoes ToXZ when given the height that it dropped: the second component goes back to z.
Vector3 VectorExtensions::ToXZtoXYZ(Vector2 vec, float y) { return {vec.x, y, vec.y}; }

float VectorExtensions::RandomWithIn(Vector2 vec) { return engine::Random::Range(vec.x, vec.y); }

int VectorExtensions::RandomWithIn(engine::Vector2Int vec) {
    return engine::Random::Range(std::min(vec.x, vec.y), std::max(vec.x, vec.y));
}

// Expects vec.x <= vec.y. The lower bound is tested first, so with bounds (5, 1) the value 3 would
// give 5.
float VectorExtensions::Clamp(Vector2 vec, float val) {
    if (val < vec.x) return vec.x;
    if (val > vec.y) return vec.y;
    return val;
}

Vector2 VectorExtensions::GetNearestPointToVector(Vector2 vec, Vector2 point, float& distance, bool& endNearest) {
    // A zero-length segment is just the origin; the angle test below would call the distance 0.
    if (vec.x == 0.0f && vec.y == 0.0f) {
        distance = point.Magnitude();
        endNearest = true;
        return {};
    }
    const float theta = Vector2::Angle(vec, point);
    // At a right angle or more the point lies behind the origin, which is then the nearest end.
    if (theta >= 90.0f) {
        distance = point.Magnitude();
        endNearest = true;
        return {};
    }
    // The same test seen from the far end. For vec (4, 0) and point (6, 1) the angle is above 90,
    // so vec is returned with a distance of about 2.24.
    if (Vector2::Angle(point - vec, -vec) >= 90.0f) {
        distance = (point - vec).Magnitude();
        endNearest = true;
        return vec;
    }
    endNearest = false;
    const float length = point.Magnitude();
    // Origin, point and its foot on the segment form a right triangle. For vec (4, 0) and point
    // (3, 3) theta is 45 degrees and the length about 4.24, giving distance 3 and foot (3, 0).
    distance = length * std::sin(theta * engine::DEG2RAD);
    return vec.Normalized() * (length * std::cos(theta * engine::DEG2RAD));
}

Vector2 VectorExtensions::GetNearestPointToVector(Vector2 vec, Vector2 point, float& distance) {
    bool endNearest = false;
    return GetNearestPointToVector(vec, point, distance, endNearest);
}

Vector2 VectorExtensions::GetNearestPointToVector(Vector2 vec, Vector2 point) {
    float distance = 0;
    return GetNearestPointToVector(vec, point, distance);
}

}  // namespace game
