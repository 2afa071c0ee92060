/*
 * Checks the helpers for random picks, on-screen size, vectors and colours. The random ones draw
 * from the engine that a live Harness sets up, so those tests create one first, with a fixed seed
 * where the outcome must repeat. A counted pick is a lazy sequence: asking for it draws nothing,
 * and each enumeration draws anew and may throw at that point. The vector and colour helpers
 * return changed copies, and apart from the random range they need no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ColorExtensions.h"
#include "game/common/Extensions.h"
#include "game/common/VectorExtensions.h"

using namespace engine;
using namespace game;

namespace {

HarnessOptions Seeded(uint64_t seed) {
    HarnessOptions o;
    o.seed = seed;
    return o;
}

// The harness is a member so that it lives through the whole test body. Its fixed seed gives
// checks that depend on chance the same outcome on every run.
class RandomPicks : public ::testing::Test {
protected:
    Harness h{Seeded(7)};
    const std::vector<int> five{10, 20, 30, 40, 50};
};

// Takes a copy, so the caller's draw keeps its order.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(RandomPicks, SinglePickReportsItsPosition) {
    for (int i = 0; i < 50; ++i) {
        // Starts outside the valid range, so a pick that never wrote the position would fail the
        // next check.
        int index = -1;
        const int value = Extensions::GetRandom(five, &index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        EXPECT_EQ(value, five[static_cast<size_t>(index)]);
    }
    const std::u16string letters = u"AB";
    const char16_t c = Extensions::GetRandom(letters);
    EXPECT_TRUE(c == u'A' || c == u'B');
}

TEST_F(RandomPicks, EmptySequenceIsOutOfRange) {
    EXPECT_THROW(Extensions::GetRandom(std::vector<int>{}), OutOfRangeError);
}

TEST_F(RandomPicks, CountedPickTakesDistinctPositions) {
    // Five drawn from five must take each position once, so the sorted result equals the list.
    EXPECT_EQ(Sorted(Extensions::GetRandom(five, 5).ToVector()), five);
    EXPECT_TRUE(Extensions::GetRandom(five, 0).ToVector().empty());
    // A negative count gives an empty result instead of an error, here on an empty list.
    EXPECT_TRUE(Extensions::GetRandom(std::vector<int>{}, -2).ToVector().empty());
    // Positions, not values, are drawn without repeats.
    EXPECT_EQ(Sorted(Extensions::GetRandom(std::vector<int>{1, 1, 2}, 3).ToVector()), (std::vector<int>{1, 1, 2}));
    const auto three = Extensions::GetRandom(five, 3).ToVector();
    ASSERT_EQ(three.size(), 3u);
    auto unique = Sorted(three);
    // After sorting, equal values are neighbours, and std::unique returns the end only when there
    // are none. The values in the list all differ, so a repeated value would mean a repeated
    // position.
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
}

TEST_F(RandomPicks, CountAboveTheLengthIsOutOfRangeWhenEnumerated) {
    const auto draw = Extensions::GetRandom(five, 6);  // lazy: nothing drawn yet
    // The error comes from begin(), so code that only asks for the draw and never enumerates it
    // will not see it.
    EXPECT_THROW(draw.begin(), OutOfRangeError);
}

TEST_F(RandomPicks, EachEnumerationDrawsAnewAndNoneStartsOver) {
    const auto draw = Extensions::GetRandom(five, 5);
    std::vector<std::vector<int>> orders;
    for (int i = 0; i < 8; ++i) orders.push_back(draw.ToVector());
    // The count is 8 only if all the orders equal the first one, which would mean the draw had
    // been stored and replayed.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), 8);

    auto it = draw.begin();
    // Neither the iterator nor the sequence can be rewound. Calling begin() again gives a new
    // draw, not the same one.
    EXPECT_THROW(it.Reset(), NotSupportedError);
    EXPECT_THROW(draw.Reset(), NotSupportedError);
}

TEST_F(RandomPicks, RandomizeIsAPermutation) {
    EXPECT_TRUE(Extensions::Randomize(std::vector<int>{}).ToVector().empty());
    std::vector<int> seen;
    for (int v : Extensions::Randomize(five)) seen.push_back(v);
    EXPECT_EQ(Sorted(seen), five);
}

TEST(RandomPicksSeeded, SameSeedSameDraw) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> first, second;
    {
        // Each harness lives in its own block, so the first is gone before the second starts from
        // the same seed.
        Harness h(Seeded(3));
        first = Extensions::GetRandom(list, 4).ToVector();
    }
    {
        Harness h(Seeded(3));
        second = Extensions::GetRandom(list, 4).ToVector();
    }
    EXPECT_EQ(first, second);
}

TEST(ScreenSize, IsTheDistanceBetweenCorners) {
    Harness h;
    GameObject* go = h.GetEngine().CreateGameObject("Rect");
    RectTransform& rect = RectTransform::Of(*go);
    rect.SetSizeDelta({200, 80});
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corner 1 is shared by both edges: 1 to 2 is the width and 1 to 0 the height. A size of 200
    // by 80 gives the ratio 2.5 whatever the scale to the screen.
    const Vector2 size = Extensions::GetSizeInScreenSpace(rect);
    EXPECT_NEAR(size.x, Vector3::Distance(corners[1], corners[2]), 1e-3f);
    EXPECT_NEAR(size.y, Vector3::Distance(corners[1], corners[0]), 1e-3f);
    EXPECT_NEAR(size.x / size.y, 2.5f, 1e-3f);
    // Turned a quarter: still width and height along its own edges.
    go->GetTransform().SetLocalRotation(Quaternion::AngleAxis(90, {0, 0, 1}));
    // A box drawn around the turned rectangle would measure 80 by 200, so this fails if the size
    // is taken along the screen's axes.
    const Vector2 turned = Extensions::GetSizeInScreenSpace(rect);
    EXPECT_NEAR(turned.x, size.x, 1e-2f);
    EXPECT_NEAR(turned.y, size.y, 1e-2f);
}

// --- vectors and colours

TEST(VectorExtensionsTest, CopiesWithComponentsReplaced) {
    // Three different components, so a swapped or wrongly replaced one shows.
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::WithX(v, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(VectorExtensions::WithY(v, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(VectorExtensions::WithZ(v, 9), (Vector3{1, 2, 9}));
    EXPECT_EQ(VectorExtensions::WithXY(v, 8, 9), (Vector3{8, 9, 3}));
    EXPECT_EQ(VectorExtensions::WithXZ(v, 8, 9), (Vector3{8, 2, 9}));
    EXPECT_EQ(VectorExtensions::WithYZ(v, 8, 9), (Vector3{1, 8, 9}));
    EXPECT_EQ(VectorExtensions::WithX(Vector2{1, 2}, 9), (Vector2{9, 2}));
    EXPECT_EQ(VectorExtensions::WithY(Vector2{1, 2}, 9), (Vector2{1, 9}));
    EXPECT_EQ(VectorExtensions::ToXZ(v), (Vector2{1, 3}));
    // The second component becomes z, and y is 0 unless given.
    EXPECT_EQ(VectorExtensions::ToXZtoXYZ(Vector2{1, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(VectorExtensions::ToXZtoXYZ(Vector2{1, 3}, 5), (Vector3{1, 5, 3}));
}

// The float range allows both ends, while the whole-number range leaves out the larger: {6, 2}
// gives 2 to 5. The two flags show that both extremes do turn up within 200 draws.
TEST(VectorExtensionsTest, RandomWithInTakesEitherOrder) {
    Harness h;
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        const float f = VectorExtensions::RandomWithIn(Vector2{3, 1});
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 3.0f);
        const int n = VectorExtensions::RandomWithIn(Vector2Int{6, 2});
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 6);  // the larger end is excluded
        low |= n == 2;
        high |= n == 5;
    }
    EXPECT_TRUE(low && high);
    // With equal ends the half-open range would be empty, yet the value itself is returned.
    EXPECT_EQ(VectorExtensions::RandomWithIn(Vector2Int{4, 4}), 4);
}

TEST(VectorExtensionsTest, Clamp) {
    const Vector2 range{1, 3};
    EXPECT_EQ(VectorExtensions::Clamp(range, 0), 1);
    EXPECT_EQ(VectorExtensions::Clamp(range, 2), 2);
    EXPECT_EQ(VectorExtensions::Clamp(range, 4), 3);
}

// endNearest says that the point projects beyond an end of the segment and was moved back to it. A
// projection exactly on the origin, as for {3, 4} with {0, 0}, does not count.
struct NearestCase {
    Vector2 vec, point, expected;
    float distance;
    bool endNearest;
};

class NearestPoint : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestPoint, OnTheSegmentFromTheOrigin) {
    const NearestCase& c = GetParam();
    float distance = -1;
    // Both outputs start with values that cannot pass, so the call has to write them.
    bool endNearest = !c.endNearest;
    const Vector2 p = VectorExtensions::GetNearestPointToVector(c.vec, c.point, distance, endNearest);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    EXPECT_EQ(endNearest, c.endNearest);
    // The short form must give the same point as the one with outputs.
    const Vector2 short_form = VectorExtensions::GetNearestPointToVector(c.vec, c.point);
    EXPECT_NEAR(short_form.x, p.x, 1e-6f);
    EXPECT_NEAR(short_form.y, p.y, 1e-6f);
}

// For {10, 0} the point {5, 3} projects inside, to {5, 0}, at distance 3. The point {-2, 1}
// projects to -2, before the origin, so the origin is nearest at the square root of 4 + 1. {12, 1}
// overshoots the far end by 2 and gives the same distance there.
INSTANTIATE_TEST_SUITE_P(
    VectorExtensionsTest, NearestPoint,
    ::testing::Values(NearestCase{{10, 0}, {5, 3}, {5, 0}, 3, false},
                      NearestCase{{10, 0}, {-2, 1}, {0, 0}, std::sqrt(5.0f), true},
                      NearestCase{{10, 0}, {12, 1}, {10, 0}, std::sqrt(5.0f), true},
                      NearestCase{{0, 10}, {0, 4}, {0, 4}, 0, false},
                      NearestCase{{3, 4}, {0, 0}, {0, 0}, 0, false},
                      // A zero-length segment: the origin, at the point's own distance.
                      NearestCase{{0, 0}, {3, 4}, {0, 0}, 5, true}));

TEST(ColorExtensionsTest, ReplacesOneComponent) {
    const Color red = Color::Red();
    EXPECT_EQ(ColorExtensions::WithAlpha(red, 0.3f), (Color{1, 0, 0, 0.3f}));
    // All four components differ, so the checks below also show that the other three, alpha
    // included, are left as they were.
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtensions::WithRed(c, 1), (Color{1, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExtensions::WithGreen(c, 1), (Color{0.1f, 1, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExtensions::WithBlue(c, 1), (Color{0.1f, 0.2f, 1, 0.4f}));
}

}  // namespace
