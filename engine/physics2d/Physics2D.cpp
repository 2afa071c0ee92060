#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ColliderRegistry.h"
#include "engine/core/InsertAt.h"

namespace engine {
namespace detail {
namespace {
struct EngineColliders {
    const Engine* engine;
    std::vector<Collider2D*> colliders;  // sorted by serial
};
// Usually a single engine: a flat list beats a map.
std::vector<EngineColliders>& Lists() {
    static std::vector<EngineColliders> lists;
    return lists;
}
// The storage of the last list dropped, for the next engine's (or scene's) colliders to grow into.
std::vector<Collider2D*>& Spare() {
    static std::vector<Collider2D*> spare;
    return spare;
}
EngineColliders* Find(const Engine& e) {
    for (auto& l : Lists())
        if (l.engine == &e) return &l;
    return nullptr;
}
}  // namespace

void ColliderRegistry::Add(const Engine& engine, Collider2D* collider) {
    EngineColliders* list = Find(engine);
    if (!list) {
        Lists().push_back({&engine, std::move(Spare())});
        Spare().clear();
        list = &Lists().back();
    }
    auto& v = list->colliders;
    const auto at = std::lower_bound(v.begin(), v.end(), collider->Serial(),
                                     [](const Collider2D* c, uint64_t s) { return c->Serial() < s; });
    if (at == v.end() || *at != collider) {
        InsertAt(v, static_cast<size_t>(at - v.begin()), collider);
    }
}

void ColliderRegistry::Remove(const Engine& engine, Collider2D* collider) {
    auto& lists = Lists();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        if (it->engine != &engine) continue;
        std::erase(it->colliders, collider);
        // Dropped when empty, so a later engine at the same address starts clean.
        if (it->colliders.empty()) {
            if (it->colliders.capacity() > Spare().capacity()) Spare().swap(it->colliders);
            lists.erase(it);
        }
        return;
    }
}

const std::vector<Collider2D*>* ColliderRegistry::Of(const Engine& engine) {
    const EngineColliders* list = Find(engine);
    return list ? &list->colliders : nullptr;
}
}  // namespace detail

int Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    const Engine* e = Engine::CurrentOrNull();
    return e ? OverlapPointAll(*e, worldPoint, out) : 0;
}

int Physics2D::OverlapPointAll(const Engine& engine, Vector2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    if (const auto* colliders = detail::ColliderRegistry::Of(engine))
        for (Collider2D* c : *colliders)
            if (c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint)) out.push_back(c);
    return static_cast<int>(out.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    const Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    if (const auto* colliders = detail::ColliderRegistry::Of(*e))
        for (Collider2D* c : *colliders)
            if (c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint)) return c;
    return nullptr;
}

}  // namespace engine
