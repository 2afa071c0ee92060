// Internal: the live, enabled colliders of each engine in creation order. Colliders add
// themselves on enable and leave on disable; Physics2D reads the list.
#pragma once

#include <vector>

namespace engine {

class Collider2D;
class Engine;

namespace detail {
struct ColliderRegistry {
    static void Add(const Engine& engine, Collider2D* collider);
    static void Remove(const Engine& engine, Collider2D* collider);
    // Null when the engine has none.
    static const std::vector<Collider2D*>* Of(const Engine& engine);
};
}  // namespace detail

}  // namespace engine
