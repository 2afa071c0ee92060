/*
 * Pins the frame in which a routine is started, resumed and stopped. Small coroutines write marks
 * such as "second@2" into a shared Timeline, and a table of cases pairs each with the marks it
 * must leave after a number of frames. The parameterised test starts the routine between two
 * frames, steps the harness and compares the whole list, so a missing, extra or late mark fails.
 * The separate tests at the end cover order against LateUpdate, a step that destroys its own host,
 * and many routines at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testsupport/Harness.h"

using namespace engine;

namespace {
// Adds nothing to Component; it exists because StartCoroutine is called on a component, whose
// object can then be destroyed or deactivated under the routine.
struct Host : Component {};

// Each mark records the frame it happened in, so a case reads as a timeline.
struct Timeline {
    std::vector<std::string> marks;
    // Must be set before the first Mark, which dereferences it without a check.
    Engine* engine = nullptr;
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(engine->FrameCount())); }
};

Routine WaitsNextFrame(Timeline& t) {
    t.Mark("first");
    co_await NextFrame();
    t.Mark("second");
}
Routine WaitsSeconds(Timeline& t, double s) {
    t.Mark("first");
    co_await Seconds(s);
    t.Mark("after");
}
Routine WaitsEndOfFrame(Timeline& t) {
    t.Mark("first");
    co_await EndOfFrame();
    t.Mark("end");
}
Routine Child(Timeline& t) {
    t.Mark("child-first");
    co_await NextFrame();
    t.Mark("child-last");
}
Routine Parent(Timeline& t) {
    t.Mark("parent-first");
    // The child runs its first step inside this await, hence "child-first@1". When it ends in
    // frame 2 the parent goes on in that same step, giving "parent-resumed@2" and not frame 3.
    co_await Child(t);
    t.Mark("parent-resumed");
}
Routine ImmediateChild(Timeline& t) {
    t.Mark("child-only");
    // Makes this function a coroutine although it never waits, so a parent can await a child that
    // is finished after its first step.
    co_return;
}
Routine ParentOfImmediate(Timeline& t) {
    co_await ImmediateChild(t);
    t.Mark("parent-same-step");
}
Routine Forever(Timeline& t) {
    for (;;) {
        t.Mark("tick");
        co_await NextFrame();
    }
}
Routine Throws(Timeline& t) {
    t.Mark("before");
    co_await NextFrame();
    // Thrown on the resume in frame 2, inside Harness::Step. The case passes only if the exception
    // does not escape from there into the test body.
    throw std::runtime_error("routine broke");
}

struct Case {
    const char* name;
    std::function<Routine(Timeline&)> make;
    // Steps taken after the start. The start is in frame 1, so 6 steps run up to frame 7, and the
    // steps beyond the last expected mark prove that nothing more is written.
    int frames;
    std::vector<std::string> expected;
    std::function<void(Harness&, GameObject*)> during = nullptr;  // after the first frame
};

class RoutineTiming : public ::testing::TestWithParam<Case> {};
}  // namespace

TEST_P(RoutineTiming, Timeline) {
    const Case& c = GetParam();
    HarnessOptions o;
    o.frameTime = 0.25;
    Harness h(std::move(o));
    Timeline t;
    t.engine = &h.GetEngine();
    GameObject* go = h.GetEngine().CreateGameObject("Host");
    auto* host = go->AddComponent<Host>();
    h.Step();  // frame 1: the routine starts after it, "inside a frame's gap"
    host->StartCoroutine(c.make(t));
    for (int i = 0; i < c.frames; ++i) {
        h.Step();
        // Runs once, after frame 2. With TimeScaleZeroFreezesWaits, 0.25 s of the 0.5 s wait has
        // passed by then; the five steps left add no game time, so "after" never appears.
        if (i == 0 && c.during) c.during(h, go);
    }
    EXPECT_EQ(t.marks, c.expected);
}

// The name field becomes part of the test's name, so it has to be unique in this list and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Rules, RoutineTiming,
    ::testing::Values(
        Case{"FirstStepAtOnceThenNextFrame", WaitsNextFrame, 3, {"first@1", "second@2"}},
        // 1 s at 0.25 s a frame: four frames of game time.
        Case{"SecondsCountGameTime", [](Timeline& timeline) { return WaitsSeconds(timeline, 1.0); }, 6, {"first@1", "after@5"}},
        Case{"ZeroSecondsStillWaitsAFrame", [](Timeline& timeline) { return WaitsSeconds(timeline, 0.0); }, 2, {"first@1", "after@2"}},
        Case{"EndOfFrameResumesInTheSameFrame", WaitsEndOfFrame, 1, {"first@1", "end@2"}},
        Case{"AwaitedRoutineStartsWhenTheWaitBegins", Parent, 3,
             {"parent-first@1", "child-first@1", "child-last@2", "parent-resumed@2"}},
        Case{"WaiterResumesInTheStepTheChildEnds", ParentOfImmediate, 1, {"child-only@1", "parent-same-step@1"}},
        Case{"DestroyedHostStopsItsRoutines", Forever, 4, {"tick@1", "tick@2"},
             [](Harness& h, GameObject* go) { h.GetEngine().DestroyImmediate(go); }},
        Case{"DeactivatedObjectStopsItsRoutines", Forever, 4, {"tick@1", "tick@2"},
             [](Harness&, GameObject* go) { go->SetActive(false); }},
        Case{"TimeScaleZeroFreezesWaits", [](Timeline& timeline) { return WaitsSeconds(timeline, 0.5); }, 6, {"first@1"},
             [](Harness&, GameObject*) { Time::SetTimeScale(0); }},
        Case{"AThrowingStepEndsOnlyThatRoutine", Throws, 3, {"before@1"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Routines, EndOfFrameComesAfterLateUpdate) {
    struct Late : Component {
        std::vector<std::string>* order;
        void LateUpdate() override { order->push_back("late"); }
    };
    Harness h;
    std::vector<std::string> order;
    GameObject* go = h.GetEngine().CreateGameObject("A");
    // Has to happen before the first Step, because LateUpdate writes through this pointer and it
    // has no initial value.
    go->AddComponent<Late>()->order = &order;
    auto* host = go->AddComponent<Host>();
    h.Step();
    // Drops the "late" of the first step, leaving just the frame in which the routine waits.
    order.clear();
    // The list is a parameter and not a capture: the lambda object dies at the end of this
    // statement, while the coroutine is resumed later and would read captures from a dead object.
    host->StartCoroutine([](std::vector<std::string>& o) -> Routine {
        co_await EndOfFrame();
        o.push_back("end");
    }(order));
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end"}));
}

TEST(Routines, AStepThatDestroysItsOwnHostIsSafe) {
    Harness h;
    GameObject* go = h.GetEngine().CreateGameObject("A");
    auto* host = go->AddComponent<Host>();
    bool after = false;
    // The first of the three steps destroys the host and still reaches a = true. Were the routine
    // resumed once more, the later steps would set the flag back to false and the test would fail.
    host->StartCoroutine([](GameObject* g, bool& a) -> Routine {
        co_await NextFrame();
        g->GetEngine().DestroyImmediate(g);
        a = true;  // the frame lives until this step returns
        co_await NextFrame();
        a = false;
    }(go, after));
    h.Step(3);
    EXPECT_TRUE(after);
    EXPECT_EQ(h.GetEngine().Routines().RunningCount(), 0u);
}

TEST(Routines, ManyRoutinesRunSideBySide) {
    Harness h;
    auto* host = h.GetEngine().CreateGameObject("A")->AddComponent<Host>();
    int done = 0;
    for (int i = 0; i < 50; ++i) {
        // Waits are 0 to 4 frames long, ten routines of each, so five steps are enough for the
        // longest. Passing n by value gives each coroutine its own count.
        host->StartCoroutine([](int n, int& d) -> Routine {
            for (int k = 0; k < n; ++k) co_await NextFrame();
            ++d;
        }(i % 5, done));
    }
    h.Step(5);
    EXPECT_EQ(done, 50);
    EXPECT_EQ(h.GetEngine().Routines().RunningCount(), 0u);
}
