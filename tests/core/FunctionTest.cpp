// engine::Function: a callback holder that behaves as std::function does for the game's uses,
// with small targets in its own buffer and large ones in recycled memory.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Function.h"

namespace {

using engine::Function;

// Counts live copies, so a leak or a double destruction shows.
struct Tracked {
    // The captured pointer is shared by all copies of a target, so its use count tells how many
    // are alive, and a weak_ptr to it expires when the last one is destroyed.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

TEST(Function, EmptyWhenMadeFromNothingANullPointerOrAnEmptyStdFunction) {
    EXPECT_FALSE(Function<void()>());
    EXPECT_FALSE(Function<void()>(nullptr));
    // A null function pointer that has a type is a target like any other to overload resolution,
    // so it has to be recognised as empty apart from nullptr.
    void (*none)() = nullptr;
    EXPECT_FALSE(Function<void()>(none));
    EXPECT_FALSE(Function<void()>(std::function<void()>()));
    EXPECT_TRUE(Function<void()>([] {}));
    EXPECT_THROW(Function<int()>()(), std::bad_function_call);
}

TEST(Function, SmallAndLargeTargetsCallCopyMoveAndDropAlike) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        Tracked tracked;
        std::weak_ptr<int> watch = tracked.alive;
        // Capturing 200 bytes makes the target too large for the function's own buffer. The 5 is
        // added to each result, which shows that the captured bytes survive copying and moving.
        std::array<char, 200> padding{};
        padding[0] = 5;
        {
            Function<int(int)> f;
            if (large)
                f = [t = tracked, padding](int x) { return x + padding[0] + (*t.alive)++; };
            else
                f = [t = tracked](int x) { return x + (*t.alive)++; };
            // Without this, the test's own reference would keep the counter alive and the final
            // expired() check could not succeed.
            tracked = Tracked{};  // only the function holds the counter now
            const int extra = large ? 5 : 0;
            // The counter is shared, so it runs on through f, copy and moved: 1 + 0, then 1 + 1,
            // then 1 + 2, and at last 0 + 3, each plus the extra.
            EXPECT_EQ(f(1), 1 + extra);
            Function<int(int)> copy = f;
            EXPECT_EQ(copy(1), 2 + extra) << "a copy shares the captured pointer";
            Function<int(int)> moved = std::move(f);
            EXPECT_FALSE(f);
            EXPECT_EQ(moved(1), 3 + extra);
            // Assigning over a function that holds a target must destroy the old one. Once moved
            // is cleared, copy is the last holder.
            copy = moved;
            moved = nullptr;
            EXPECT_FALSE(moved);
            EXPECT_EQ(copy(0), 3 + extra);
            EXPECT_FALSE(watch.expired());
        }
        EXPECT_TRUE(watch.expired()) << "every copy of the target was destroyed";
    }
}

TEST(Function, CallsMutableTargetsAndPassesArgumentsThrough) {
    // The count lives in the stored target, so the function must call that target itself and not a
    // fresh copy on each call.
    Function<int()> counter = [n = 0]() mutable { return ++n; };
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(counter(), 2);
    Function<std::string(const std::string&, std::string)> join = [](const std::string& a, std::string b) {
        return a + b;
    };
    EXPECT_EQ(join("ab", std::string(40, 'c')), std::string("ab").append(40, 'c'));
}

}  // namespace
