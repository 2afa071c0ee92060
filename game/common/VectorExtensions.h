// Small vector helpers: copies with components replaced, random values within a range,
// clamping and the nearest point of a segment from the origin. Pure functions.
#pragma once

#include "engine/core/Math.h"

namespace game {

class VectorExtensions {
public:
    static engine::Vector3 WithX(engine::Vector3 vec, float x);
    static engine::Vector3 WithY(engine::Vector3 vec, float y);
    static engine::Vector3 WithZ(engine::Vector3 vec, float z);
    static engine::Vector2 WithX(engine::Vector2 vec, float x);
    static engine::Vector2 WithY(engine::Vector2 vec, float y);
    static engine::Vector3 WithXY(engine::Vector3 vec, float x, float y);
    static engine::Vector3 WithXZ(engine::Vector3 vec, float x, float z);
    static engine::Vector3 WithYZ(engine::Vector3 vec, float y, float z);
    static engine::Vector2 ToXZ(engine::Vector3 vec);
    static engine::Vector3 ToXZtoXYZ(engine::Vector2 vec, float y = 0.0f);

    // Between the two components, both ends included, in whichever order they come.
    static float RandomWithIn(engine::Vector2 vec);
    // From the smaller component up to but excluding the larger; the smaller when equal.
    static int RandomWithIn(engine::Vector2Int vec);
    // `val` kept within [vec.x, vec.y].
    static float Clamp(engine::Vector2 vec, float val);

    // The point of the segment from the origin to `vec` nearest to `point`; `endNearest` tells
    // whether it is one of the segment's ends.
    static engine::Vector2 GetNearestPointToVector(engine::Vector2 vec, engine::Vector2 point, float& distance,
                                                   bool& endNearest);
    static engine::Vector2 GetNearestPointToVector(engine::Vector2 vec, engine::Vector2 point, float& distance);
    static engine::Vector2 GetNearestPointToVector(engine::Vector2 vec, engine::Vector2 point);
};

}  // namespace game
