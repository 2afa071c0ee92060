#include <gtest/gtest.h>

#include <vector>

#include "platform/web/WebInput.h"

namespace platform {
namespace {

using Type = engine::InputEvent::Type;

// A 390x844 CSS canvas at pixel ratio 3: drawable 1170x2532.
WebInput Phone() {
    WebInput input;
    input.SetScale(3, 2532);
    return input;
}

std::vector<engine::InputEvent> Drain(WebInput& input) {
    std::vector<engine::InputEvent> out;
    input.Drain(out);
    return out;
}

TEST(WebInput, CssPixelsBecomeDrawablePixelsFromTheBottomLeft) {
    WebInput input = Phone();
    input.Touch(Type::TouchDown, 91, 10, 4);
    const auto events = Drain(input);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::TouchDown);
    EXPECT_FLOAT_EQ(events[0].position.x, 30);
    EXPECT_FLOAT_EQ(events[0].position.y, 2532 - 12);
    EXPECT_TRUE(Drain(input).empty()) << "drained events are gone";
}

TEST(WebInput, FingersKeepSmallStableIdsAndFreeThemOnRelease) {
    WebInput input = Phone();
    // Browsers hand out large, ever-growing identifiers.
    input.Touch(Type::TouchDown, 1001, 1, 1);
    input.Touch(Type::TouchDown, 1002, 2, 2);
    input.Touch(Type::TouchMove, 1001, 5, 5);
    input.Touch(Type::TouchUp, 1001, 5, 5);
    input.Touch(Type::TouchDown, 1003, 3, 3);  // takes the freed slot
    input.Touch(Type::TouchMove, 1002, 6, 6);
    input.Touch(Type::TouchMove, 4242, 7, 7);  // never went down here: ignored
    const auto e = Drain(input);
    ASSERT_EQ(e.size(), 6u);
    const int expected[][2] = {{int(Type::TouchDown), 0}, {int(Type::TouchDown), 1}, {int(Type::TouchMove), 0},
                               {int(Type::TouchUp), 0},   {int(Type::TouchDown), 0}, {int(Type::TouchMove), 1}};
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(int(e[i].type), expected[i][0]) << i;
        EXPECT_EQ(e[i].fingerId, expected[i][1]) << i;
    }
}

TEST(WebInput, TheMouseIsAFingerOnlyWhileItsButtonIsHeld) {
    WebInput input = Phone();
    input.Mouse(Type::TouchMove, 1, 1);  // hovering
    input.Touch(Type::TouchDown, 7, 1, 1);
    input.Mouse(Type::TouchDown, 2, 2);
    input.Mouse(Type::TouchMove, 3, 3);
    input.Mouse(Type::TouchUp, 3, 3);
    input.Mouse(Type::TouchMove, 4, 4);  // hovering again
    const auto e = Drain(input);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].fingerId, 0);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(e[i].fingerId, 1) << "the mouse beside a finger";
    EXPECT_EQ(e[3].type, Type::TouchUp);
}

TEST(WebInput, HidingThePageCancelsEveryHeldFingerWhereItLastWas) {
    WebInput input = Phone();
    input.Touch(Type::TouchDown, 5, 10, 10);
    input.Touch(Type::TouchMove, 5, 20, 20);
    input.Mouse(Type::TouchDown, 30, 30);
    input.Touch(Type::TouchDown, 6, 40, 40);
    input.Touch(Type::TouchUp, 6, 40, 40);
    Drain(input);
    input.CancelAll();
    const auto e = Drain(input);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].type, Type::TouchCancel);
    EXPECT_FLOAT_EQ(e[0].position.x, 60);
    EXPECT_EQ(e[1].type, Type::TouchCancel);
    EXPECT_FLOAT_EQ(e[1].position.x, 90);
    input.Touch(Type::TouchMove, 5, 1, 1);
    EXPECT_TRUE(Drain(input).empty()) << "a cancelled finger moves nothing";
}

TEST(WebInput, FingersBeyondTheSlotsAreIgnoredUntilOneLifts) {
    WebInput input = Phone();
    for (long id = 0; id < engine::TouchSlots::MAX_TOUCHES + 2; ++id) input.Touch(Type::TouchDown, 100 + id, 1, 1);
    EXPECT_EQ(Drain(input).size(), size_t(engine::TouchSlots::MAX_TOUCHES));
    input.Touch(Type::TouchUp, 100, 1, 1);
    input.Touch(Type::TouchDown, 500, 1, 1);
    const auto e = Drain(input);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].fingerId, 0);
}

}  // namespace
}  // namespace platform
