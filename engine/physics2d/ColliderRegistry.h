// Internal: the live, enabled colliders of each engine in creation order. Colliders add
// themselves on enable and leave on disable; Physics2D reads the list.
#pragma once

#include "engine/core/EngineRoster.h"

namespace engine::detail {
struct ColliderRegistry {
    static EngineRoster& Roster();
};
}  // namespace engine::detail
