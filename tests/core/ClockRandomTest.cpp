/*
 * Checks small value helpers that need no engine: date and tick conversion, seeded random draws
 * and the reading of hex colours.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Clock, TicksSinceYearOne) {
    EXPECT_EQ((DateTime{1, 1, 1}.ToTicks()), 0);
    // A tick is 100 ns, so a day has 864000000000 of them. From year 1 to 2020 there are 2019 *
    // 365 + 489 leap days = 737424 days, which gives this number.
    EXPECT_EQ((DateTime{2020, 1, 1, 0, 0, 0}.ToTicks()), 637134336000000000LL);
    const DateTime d{2024, 2, 29, 23, 59, 58, 1234};
    EXPECT_EQ(DateTime::FromTicks(d.ToTicks()), d);
    EXPECT_EQ(DateTime::DateOf(d.ToTicks()), (DateTime{2024, 2, 29}.ToTicks()));
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
}

TEST(Random, SeededRangesStayInsideTheirBounds) {
    RandomSource a(42), b(42);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(3, 7);
        ASSERT_EQ(v, b.Range(3, 7)) << "same seed, same draws";
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        ++seen[v];
        // The bounds are given high end first on purpose; the float overload must still stay
        // between them.
        const float f = a.Range(2.0f, -1.0f);
        // The result is dropped, but b has to make the same draws as a, or the two sources fall
        // out of step and the next integer comparison fails.
        b.Range(2.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        const Vector2 p = a.InsideUnitCircle();
        b.InsideUnitCircle();
        ASSERT_LE(p.Magnitude(), 1.0001f);
    }
    // All four of 3, 4, 5 and 6 came up, and 7 did not: the upper end of an integer range is
    // exclusive.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its lower end";
}

TEST(ColorHex, ReadsSixOrEightDigitsAndRefusesTheRest) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    ASSERT_TRUE(Color::FromHex("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", "#FF800000FF", "", "#"}) EXPECT_FALSE(Color::FromHex(bad, c)) << bad;
}
