/*
 * Checks which colliders a point query finds. Helpers build boxes and circles with a given
 * transform, and Hits turns the query's result into names, so that a check compares both the
 * members and their order. The cases cover the shapes' edges, the skipping of disabled or inactive
 * colliders, and the separation of engines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {

class PointQuery : public ::testing::Test {
protected:
    BoxCollider2D* Box(const char* name, Vector3 pos, Vector2 size, float angle = 0, Vector3 scale = Vector3::One()) {
        GameObject* go = e.CreateGameObject(name);
        go->GetTransform().SetPosition(pos);
        go->GetTransform().SetLocalAngle(angle);
        go->GetTransform().SetLocalScale(scale);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    CircleCollider2D* Circle(const char* name, Vector3 pos, float radius, Vector3 scale = Vector3::One()) {
        GameObject* go = e.CreateGameObject(name);
        go->GetTransform().SetPosition(pos);
        go->GetTransform().SetLocalScale(scale);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    // Every call reuses out, so each check after the first also shows that the earlier results
    // were replaced.
    std::vector<std::string> Hits(Vector2 p) {
        std::vector<std::string> names;
        Physics2D::OverlapPointAll(p, out);
        for (Collider2D* c : out) names.push_back(c->Name());
        return names;
    }

    // Must stay above e, since members are initialised in the order of declaration and e refers to
    // this harness's engine.
    Harness h;
    Engine& e = h.GetEngine();
    std::vector<Collider2D*> out{nullptr, nullptr};  // stale contents must be replaced
};

using Names = std::vector<std::string>;

TEST_F(PointQuery, ShapesFollowPositionRotationAndScale) {
    Box("Box", {0, 0, 0}, {2, 1});
    Box("Turned", {10, 0, 0}, {2, 0.5f}, 90);  // 0.5 wide, 2 high
    Box("Wide", {20, 0, 0}, {1, 1}, 0, {4, 1, 1});
    BoxCollider2D* offset = Box("Offset", {30, 0, 0}, {1, 1});
    offset->SetOffset({0, 3});
    Circle("Circle", {40, 0, 0}, 1);
    Circle("Stretched", {50, 0, 0}, 1, {3, 1, 1});  // the larger scale makes a radius of 3

    // Points lie just inside and just outside an edge. Turned reaches 0.25 to each side, so 10.3
    // misses; Wide covers x from 18 to 22 but keeps its height of 1, so y = 0.6 misses. For
    // Circle, (0.7, 0.7) is 0.99 from the centre, while (0.8, 0.8) is 1.13 away and misses
    // although a box around the circle would hold it. The shapes stand far enough apart for no
    // point to touch two.
    struct Case {
        Vector2 point;
        Names hits;
    } const cases[] = {
        {{0.99f, 0.49f}, {"Box"}},   {{1.01f, 0}, {}},         {{0, 0.51f}, {}},
        {{10, 0.99f}, {"Turned"}},   {{10.3f, 0}, {}},
        {{21.9f, 0}, {"Wide"}},      {{20, 0.6f}, {}},
        {{30, 3.4f}, {"Offset"}},    {{30, 0}, {}},
        {{40.7f, 0.7f}, {"Circle"}}, {{40.8f, 0.8f}, {}},
        {{50, 2.9f}, {"Stretched"}}, {{50, 3.1f}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hits(c.point), c.hits) << "at (" << c.point.x << ", " << c.point.y << ")";
}

TEST_F(PointQuery, OverlapsComeInCreationOrderAndSkipDisabledOrInactive) {
    CircleCollider2D* a = Circle("A", {0, 0, 0}, 1);
    Box("B", {0, 0, 0}, {1, 1});
    BoxCollider2D* c = Box("C", {0, 0, 0}, {1, 1});
    GameObject* parent = e.CreateGameObject("Parent");
    // The collider keeps its default size and position, which cover the origin. It hangs below
    // Parent so that its object can become inactive through the parent alone.
    e.CreateGameObject("D", parent)->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Hits({0, 0}), (Names{"A", "B", "C", "D"}));
    // The single-point query gives the first collider in creation order.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), a);

    a->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_EQ(Hits({0, 0}), (Names{"B", "C"}));

    a->SetEnabled(true);  // back in its creation place, not at the end
    parent->SetActive(true);
    // Takes the collider with it, so c must not be used from here on.
    e.DestroyImmediate(&c->GetGameObject());
    EXPECT_EQ(Hits({0, 0}), (Names{"A", "B", "D"}));
    // The return value is the number of hits, and a miss empties the list.
    EXPECT_EQ(Physics2D::OverlapPointAll({5, 5}, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(PointQueryEngines, EachEngineSeesOnlyItsOwnColliders) {
    std::vector<Collider2D*> out;
    {
        // This engine ends with the block, before the next one is made; a collider list that
        // outlived it would still report Old at the origin.
        Harness first;
        first.GetEngine().CreateGameObject("Old")->AddComponent<BoxCollider2D>();
    }
    Harness h;
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, out), 0) << "nothing left over from a finished engine";
    h.GetEngine().CreateGameObject("New")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, out), 1);
}

}  // namespace
}  // namespace engine
