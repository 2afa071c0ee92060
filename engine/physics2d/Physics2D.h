// The 2D point query over the current engine's enabled colliders. Results come in collider
// creation order. No ray casts, no layers masks, no spatial index (fields here are small).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Engine;

struct Physics2D {
    // Replaces `out` with every collider containing the point; returns how many. Reuses the
    // caller's storage so a query per touch does not allocate.
    static int OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out);
    static int OverlapPointAll(const Engine& engine, Vector2 worldPoint, std::vector<Collider2D*>& out);
    // The first collider containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
};

}  // namespace engine
