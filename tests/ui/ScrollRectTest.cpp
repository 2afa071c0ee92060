#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeCanvas;

constexpr int ROWS = 10;
constexpr float ROW_HEIGHT = 200.0f;
constexpr float VIEW_HEIGHT = 1200.0f;  // so the list reaches 800 units below the view

// A list of ten buttons in a 1080×1200 viewport whose top edge is at y 1500 on a 1080×1920
// screen (one unit per pixel); row i spans [1500 - 200(i+1), 1500 - 200 i] while unscrolled.
struct ScrollFixture {
    Harness h;
    ScrollRect* scroll = nullptr;
    std::vector<std::string> clicks;

    ScrollFixture() {
        Canvas& canvas = MakeCanvas(h);
        GameObject& view = MakeBox(canvas.GetGameObject(), "View", {540, 900}, {1080, VIEW_HEIGHT});
        view.AddComponent<UIImage>();
        scroll = view.AddComponent<ScrollRect>();
        GameObject* content = h.GetEngine().CreateGameObject("Content", &view);
        RectTransform& crt = RectTransform::Of(*content);
        scroll->SetContent(&crt);
        crt.SetSizeDelta({0, ROWS * ROW_HEIGHT});
        for (int i = 0; i < ROWS; ++i) {
            GameObject* row = h.GetEngine().CreateGameObject("Row" + std::to_string(i), content);
            RectTransform& rt = RectTransform::Of(*row);
            rt.SetAnchors({0, 1}, {1, 1});
            rt.SetPivot({0.5f, 1});
            rt.SetSizeDelta({-40, ROW_HEIGHT - 20});
            rt.SetAnchoredPosition({0, -ROW_HEIGHT * static_cast<float>(i)});
            row->AddComponent<UIImage>();
            const std::string name = row->Name();
            row->AddComponent<Button>()->onClick.Add([this, name] { clicks.push_back(name); });
        }
        h.Step();
    }

    // Finger down at `from`, moved in even steps one frame apart, lifted at `to`.
    void Drag(Vector2 from, Vector2 to, int frames) {
        h.TouchDown(from);
        h.Step();
        for (int i = 1; i <= frames; ++i) {
            h.TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            h.Step();
        }
        h.TouchUp(to);
        h.Step();
    }
};

TEST(ScrollRect, DragsScrollAndNeverClickWhileTapsStillClick) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;  // down at the first point, a frame per point, up at the last
        std::vector<std::string> clicks;
        bool scrolled;
    } const cases[] = {
        {"a tap", {{540, 1400}}, {"Row0"}, false},
        {"a small wobble stays a tap", {{540, 1400}, {543, 1406}, {545, 1412}}, {"Row0"}, false},
        {"a drag up the list", {{540, 700}, {540, 800}, {540, 900}, {540, 1000}}, {}, true},
        // Out and back: it was a drag, so the button it started on does not click (and the
        // flick back up sends the list gliding).
        {"a drag back to where it started", {{540, 1400}, {540, 1300}, {540, 1400}}, {}, true},
    };
    for (const Case& c : cases) {
        ScrollFixture f;
        f.h.TouchDown(c.path.front());
        f.h.Step();
        for (size_t i = 1; i < c.path.size(); ++i) {
            f.h.TouchMove(c.path[i]);
            f.h.Step();
        }
        f.h.TouchUp(c.path.back());
        f.h.Step();
        EXPECT_EQ(f.clicks, c.clicks) << c.what;
        f.h.StepSeconds(2.0);
        EXPECT_EQ(f.scroll->Offset() > 1.0f, c.scrolled) << c.what << ": " << f.scroll->Offset();
        // Every row's button is back to its normal look.
        for (const auto& row : f.scroll->Content()->GetGameObject().Children())
            EXPECT_FALSE(row->GetComponent<Button>()->Pressed()) << c.what;
    }
}

TEST(ScrollRect, AFlingGlidesOnSlowsDownAndStopsWithinTheList) {
    ScrollFixture f;
    f.Drag({540, 500}, {540, 800}, 6);  // 300 units in a tenth of a second
    const float atRelease = f.scroll->Offset();
    EXPECT_GT(f.scroll->Velocity(), 1000.0f);
    f.h.Step(10);
    EXPECT_GT(f.scroll->Offset(), atRelease + 100.0f) << "it glides on after the finger lifts";
    const float speedEarly = f.scroll->Velocity();
    f.h.Step(10);
    EXPECT_LT(f.scroll->Velocity(), speedEarly) << "and slows down";
    f.h.StepSeconds(4.0);
    EXPECT_EQ(f.scroll->Velocity(), 0.0f);
    EXPECT_GE(f.scroll->Offset(), 0.0f);
    EXPECT_LE(f.scroll->Offset(), f.scroll->MaxOffset());
}

TEST(ScrollRect, PulledPastEitherEndItGivesWayLessAndSpringsBack) {
    struct Case {
        const char* what;
        float start;     // offset before the pull
        float pull;      // finger travel, + up the screen
        float restsAt;
    } const cases[] = {
        {"past the top", 0.0f, -400.0f, 0.0f},
        {"past the bottom", 800.0f, 400.0f, 800.0f},
    };
    for (const Case& c : cases) {
        ScrollFixture f;
        f.scroll->SetOffset(c.start);
        f.h.Step();
        f.h.TouchDown({540, 900});
        f.h.Step();
        for (int i = 1; i <= 20; ++i) {
            f.h.TouchMove({540, 900 + c.pull * static_cast<float>(i) / 20.0f});
            f.h.Step();
        }
        const float pulled = std::fabs(f.scroll->Offset() - c.restsAt);
        EXPECT_GT(pulled, 20.0f) << c.what;
        EXPECT_LT(pulled, 0.5f * std::fabs(c.pull)) << c.what << ": the list gives way less than the finger moves";
        f.h.StepSeconds(0.5);  // the finger rests: the pull holds while it is down
        EXPECT_NEAR(std::fabs(f.scroll->Offset() - c.restsAt), pulled, 0.01f) << c.what;
        f.h.TouchUp({540, 900 + c.pull});
        f.h.Step();
        f.h.StepSeconds(0.6);
        EXPECT_EQ(f.scroll->Offset(), c.restsAt) << c.what;
        EXPECT_TRUE(f.clicks.empty()) << c.what;
    }
}

TEST(ScrollRect, AFlingIntoTheEndStopsSoftlyAtTheEnd) {
    ScrollFixture f;
    f.Drag({540, 300}, {540, 1100}, 4);  // hard: far more than the 800 units left
    float furthest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        f.h.Step();
        furthest = std::max(furthest, f.scroll->Offset());
    }
    EXPECT_GT(furthest, f.scroll->MaxOffset()) << "it runs a little past the end";
    EXPECT_LT(furthest, f.scroll->MaxOffset() + VIEW_HEIGHT * 0.3f);
    EXPECT_EQ(f.scroll->Offset(), f.scroll->MaxOffset()) << "and settles on it";
}

TEST(ScrollRect, ATouchOnAGlidingListStopsItAndTapsNothing) {
    ScrollFixture f;
    f.Drag({540, 500}, {540, 800}, 6);
    f.h.Step(2);
    ASSERT_GT(f.scroll->Velocity(), ScrollRect::CATCH_SPEED);
    f.h.Tap({540, 1000});
    const float caught = f.scroll->Offset();
    f.h.StepSeconds(1.0);
    EXPECT_EQ(f.scroll->Offset(), caught);
    EXPECT_TRUE(f.clicks.empty());
    // At rest a tap is a tap again.
    f.h.Tap({540, 1000});
    EXPECT_EQ(f.clicks.size(), 1u);
}

TEST(ScrollRect, TheMouseWheelOverTheListScrollsItWithinItsEnds) {
    ScrollFixture f;
    const auto wheel = [&f](Vector2 at, float notches) {
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.position = at;
        e.wheel = notches;
        f.h.Push(e);
        f.h.Step();
    };
    wheel({540, 900}, -2.0f);  // towards the player: down the list
    EXPECT_FLOAT_EQ(f.scroll->Offset(), 2.0f * ScrollRect::WHEEL_STEP);
    wheel({540, 1800}, -2.0f);
    EXPECT_FLOAT_EQ(f.scroll->Offset(), 2.0f * ScrollRect::WHEEL_STEP) << "not over the list";
    wheel({540, 900}, -20.0f);
    EXPECT_FLOAT_EQ(f.scroll->Offset(), f.scroll->MaxOffset()) << "no further than its end";
    wheel({540, 900}, 40.0f);
    EXPECT_FLOAT_EQ(f.scroll->Offset(), 0.0f);
    EXPECT_TRUE(f.clicks.empty());
}

}  // namespace
}  // namespace engine
