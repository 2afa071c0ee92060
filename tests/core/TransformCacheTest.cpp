// Cached world transforms never go stale: after any change anywhere up the chain (local values,
// world setters, a new parent with or without keeping the world position) every object's world
// values equal a fresh walk of the local values through its parents.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

struct World {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

World Walk(const GameObject& g) {
    const Transform& t = g.GetTransform();
    if (!g.Parent()) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    const World p = Walk(*g.Parent());
    return {p.position + p.rotation * Vector3::Scale(p.scale, t.LocalPosition()), p.rotation * t.LocalRotation(),
            Vector3::Scale(p.scale, t.LocalScale())};
}

bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
    for (const GameObject* g = of; g; g = g->Parent())
        if (g == a) return true;
    return false;
}

TEST(TransformCache, WorldValuesFollowEveryKindOfChangeUpTheChain) {
    Harness h;
    Engine& e = h.GetEngine();
    // Two chains four deep, so changes reach grandchildren and objects move between chains.
    std::vector<GameObject*> objects;
    for (int chain = 0; chain < 2; ++chain) {
        GameObject* parent = nullptr;
        for (int depth = 0; depth < 4; ++depth) {
            parent = e.CreateGameObject("N", parent);
            parent->GetTransform().SetLocalPosition({1.0f + static_cast<float>(depth), 0.5f, 0});
            objects.push_back(parent);
        }
    }
    RandomSource rng(7);
    const auto pick = [&] { return objects[static_cast<size_t>(rng.Range(0, static_cast<int>(objects.size())))]; };
    const auto value = [&] { return rng.Range(-3.0f, 3.0f); };
    for (int step = 0; step < 400; ++step) {
        // Read first, so that caches are fresh and each change has to make them stale.
        for (GameObject* g : objects) (void)g->GetTransform().Position();
        GameObject* g = pick();
        Transform& t = g->GetTransform();
        switch (rng.Range(0, 7)) {
            case 0: t.SetLocalPosition({value(), value(), 0}); break;
            case 1: t.SetLocalAngle(value() * 60.0f); break;
            case 2: t.SetLocalScale({0.5f + std::abs(value()), 0.5f + std::abs(value()), 1}); break;
            case 3: t.SetPosition({value(), value(), 0}); break;
            case 4: t.SetRotation(Quaternion::AngleAxis(value() * 60.0f, Vector3::Forward())); break;
            case 5: t.Translate({value(), 0, 0}); break;
            default: {
                GameObject* to = rng.Range(0, 4) == 0 ? nullptr : pick();
                if (to && IsAncestorOrSelf(g, to)) to = nullptr;
                g->SetParent(to, rng.Range(0, 2) == 0);
            }
        }
        for (GameObject* o : objects) {
            const World w = Walk(*o);
            const Transform& ot = o->GetTransform();
            const Vector3 p = ot.Position(), s = ot.LossyScale();
            const Quaternion r = ot.Rotation();
            ASSERT_EQ(p.x, w.position.x) << "step " << step;
            ASSERT_EQ(p.y, w.position.y) << "step " << step;
            ASSERT_EQ(r.z, w.rotation.z) << "step " << step;
            ASSERT_EQ(r.w, w.rotation.w) << "step " << step;
            ASSERT_EQ(s.x, w.scale.x) << "step " << step;
            ASSERT_EQ(s.y, w.scale.y) << "step " << step;
        }
    }
}

}  // namespace
