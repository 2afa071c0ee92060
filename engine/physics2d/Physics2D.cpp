#include "engine/physics2d/Physics2D.h"

#include "engine/app/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ColliderRegistry.h"

namespace engine {
namespace detail {
EngineRoster& ColliderRegistry::Roster() {
    static EngineRoster colliders;
    return colliders;
}
}  // namespace detail

int Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    const Engine* e = Engine::CurrentOrNull();
    return e ? OverlapPointAll(*e, worldPoint, out) : 0;
}

int Physics2D::OverlapPointAll(const Engine& engine, Vector2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    if (const auto* colliders = detail::ColliderRegistry::Roster().Of(engine))
        for (const auto& [serial, item] : *colliders)
            if (auto* c = static_cast<Collider2D*>(item); c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint))
                out.push_back(c);
    return static_cast<int>(out.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    if (const auto* colliders = detail::ColliderRegistry::Roster().Of(*e))
        for (const auto& [serial, item] : *colliders)
            if (auto* c = static_cast<Collider2D*>(item); c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint)) return c;
    return nullptr;
}

}  // namespace engine
