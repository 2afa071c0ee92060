/*
 * Runs coroutine helpers for tweens, delays, waits and sequences in an engine stepped by 0.25 s
 * frames, and compares which callbacks ran and when. The table of timelines starts its routines in
 * frame 1 and checks a list of marks that carry the frame number. The Runner cases cover the
 * lifetime of the component that hosts the routines: its own object or a given one, removal after
 * a routine ends, manual stops. A last table holds the instance operations to one finish and one
 * removal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "game/common/SimpleCoroutine.h"

using namespace engine;
using namespace game;

namespace {
struct Host : Component {};

// A quarter is exact in binary floating point, so the frame times add up without rounding: four
// frames make exactly 1 s, and a wait cannot slip by a frame.
HarnessOptions QuarterSecondFrames() {
    HarnessOptions o;
    o.frameTime = 0.25;
    return o;
}

// Each mark records the frame it happened in, so a case reads as a timeline. Frames are 0.25 s.
struct Timeline {
    std::vector<std::string> marks;
    Engine* engine = nullptr;
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(engine->FrameCount())); }
    // The returned callback keeps a pointer to this Timeline and its own copy of the text, so the
    // Timeline must stay in place while a routine can still call it.
    SimpleCoroutine::Action Act(std::string what) {
        return [this, what] { Mark(what); };
    }
    // Streams the number instead of using std::to_string, which would print 1 as 1.000000; here 1
    // gives v=1 and 0.75 gives v=0.75.
    SimpleCoroutine::FloatAction Value(std::string what) {
        return [this, what](float v) {
            std::ostringstream s;
            s << what << "=" << v;
            Mark(s.str());
        };
    }
};

struct Context {
    Timeline& t;
    Host* host;
    SimpleCoroutine* runner;  // not auto-destructing, on its own object
};

// One row of the table. The expected marks must match completely and in order, so an extra or
// missing callback fails just as a late one does.
struct TimelineCase {
    const char* name;
    std::function<void(Context&)> start;
    // Frames stepped after frame 1. Rows that finish run past their last mark, so a callback too
    // many is caught: the first row stops at frame 5 although its tween is done in frame 3.
    int frames;
    std::vector<std::string> expected;
};

// The wait rows count four frames to the second. ForDelay with 1 s and three passes acts in frames
// 1, 5 and 9 and still waits after the third, so done comes in 13; with the wait first it acts in
// 5, 9 and 13, and done joins the last pass.
class Tweens : public ::testing::TestWithParam<TimelineCase> {};

using SC = SimpleCoroutine;

std::string Text(Vector3 p) {
    std::ostringstream s;
    s << p.x << "," << p.y << "," << p.z;
    return s.str();
}

// Starting a routine runs it at once up to its first wait, so marks ending in @1 are made inside
// c.start, before the Step that follows.
TEST_P(Tweens, Timeline) {
    const TimelineCase& c = GetParam();
    Harness h(QuarterSecondFrames());
    Timeline t;
    t.engine = &h.GetEngine();
    auto* host = h.GetEngine().CreateGameObject("Host")->AddComponent<Host>();
    h.Step();  // frame 1 has run: a frame delta of 0.25 s is known when the routine starts
    Context ctx{t, host, SC::Create(nullptr, false)};
    c.start(ctx);
    h.Step(c.frames);
    EXPECT_EQ(t.marks, c.expected);
}

// A tween at 4 units per second moves 1 per frame, so 0 to 3 reports 1, 2 and 3 in frames 1 to 3,
// with done in the frame of the last value. From 5 down to 2 at 5 per second the steps are 1.25,
// and the third stops at 2 instead of going on to 1.25. Equal float ends report no value, only
// done.
INSTANTIATE_TEST_SUITE_P(
    Routines, Tweens,
    ::testing::Values(
        TimelineCase{"FloatTweenFinishesInTheStepOfItsLastValue",
                     [](Context& c) { c.host->StartCoroutine(SC::MoveTowardsEnumerator(0, 3, c.t.Value("v"), c.t.Act("done"), 4.0f)); },
                     4, {"v=1@1", "v=2@2", "v=3@3", "done@3"}},
        TimelineCase{"EqualStartAndEndFinishAtOnceWithoutFrames",
                     [](Context& c) { c.runner->MoveTowards(2.0f, 2.0f, c.t.Value("v"), c.t.Act("done"), 4.0f); },
                     2, {"done@1"}},
        TimelineCase{"DownwardTweenReportsTheEndExactly",
                     [](Context& c) { c.host->StartCoroutine(SC::MoveTowardsEnumerator(5, 2, c.t.Value("v"), c.t.Act("done"), 5.0f)); },
                     4, {"v=3.75@1", "v=2.5@2", "v=2@3", "done@3"}},
        TimelineCase{"SpeedFunctionReadsTheCurrentValue",
                     [](Context& c) {
                         // The speed is asked for again at each step with the value reached: 4 at
                         // 0 leads to 1, then 8 at 1 leads to 3 and on to 5. Asked once, it would
                         // give steps of 1 throughout.
                         c.runner->MoveTowards(0.0f, 5.0f, c.t.Value("v"), c.t.Act("done"),
                                               SC::SpeedFunction([](float v) { return v < 1 ? 4.0f : 8.0f; }));
                     },
                     4, {"v=1@1", "v=3@2", "v=5@3", "done@3"}},
        TimelineCase{"AbsentSpeedFunctionMovesOneUnitASecond",
                     [](Context& c) { c.runner->MoveTowards(0.0f, 0.5f, c.t.Value("v"), c.t.Act("done"), SC::SpeedFunction()); },
                     3, {"v=0.25@1", "v=0.5@2", "done@2"}},
        TimelineCase{"PositionTweenMovesAtUnitsPerSecond",
                     [](Context& c) {
                         c.runner->MoveTowards(Vector3{0, 0, 0}, Vector3{3, 0, 0},
                                               [&t = c.t](Vector3 p) { t.Mark("p=" + Text(p)); }, c.t.Act("done"), 4.0f);
                     },
                     4, {"p=1,0,0@1", "p=2,0,0@2", "p=3,0,0@3", "done@3"}},
        TimelineCase{"ZeroLengthPositionTweenArrivesInOneFrame",
                     [](Context& c) {
                         // Unlike the float tween with equal ends, a position tween without
                         // distance still reports its position once before done.
                         c.runner->MoveTowards(Vector3{1, 1, 1}, Vector3{1, 1, 1},
                                               [&t = c.t](Vector3 p) { t.Mark("p=" + Text(p)); }, c.t.Act("done"), 4.0f);
                     },
                     2, {"p=1,1,1@1", "done@1"}},
        TimelineCase{"RotationTweenAtAFractionPerSecond",
                     [](Context& c) {
                         // Speed 2 covers half of the turn in 0.25 s, so z is 45 and then 90. The
                         // fraction counts from the start rotation; half of what remains would
                         // give 67.5 in the second step. Rounding removes the small error of
                         // reading an angle back from a quaternion.
                         c.runner->MoveTowards(Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 0, 1}),
                                               [&t = c.t](Quaternion q) { t.Value("z")(std::round(q.ZAngle())); },
                                               c.t.Act("done"), 2.0f);
                     },
                     3, {"z=45@1", "z=90@2", "done@2"}},
        TimelineCase{"LerpNormalizedEndsOnReachingOne",
                     [](Context& c) { c.runner->LerpNormalized(c.t.Value("v"), c.t.Act("done"), 2.0f, 0.0f, 1.5f); },
                     3, {"v=0.75@1", "v=1@2", "done@2"}},
        TimelineCase{"ForDelayActsThenWaits",
                     [](Context& c) { c.host->StartCoroutine(SC::ForDelayEnumerator(1, 3, c.t.Act("f"), c.t.Act("done"), false)); },
                     14, {"f@1", "f@5", "f@9", "done@13"}},
        TimelineCase{"ForDelayWaitsThenActs",
                     [](Context& c) { c.runner->ForDelay(1, 3, c.t.Act("f"), c.t.Act("done"), true); },
                     14, {"f@5", "f@9", "f@13", "done@13"}},
        TimelineCase{"ForDelayOfNoPassesOnlyFinishes",
                     [](Context& c) { c.runner->ForDelay(1, 0, c.t.Act("f"), c.t.Act("done"), false); },
                     2, {"done@1"}},
        TimelineCase{"DelayCountsGameSeconds",
                     [](Context& c) { c.runner->Delay(1.0f, c.t.Act("done")); },
                     6, {"done@5"}},
        TimelineCase{"WaitUntilAlreadyTrueActsAtOnce",
                     [](Context& c) { c.runner->WaitUntil([] { return true; }, c.t.Act("done")); },
                     2, {"done@1"}},
        TimelineCase{"WaitUntilChecksEveryFrame",
                     [](Context& c) { c.runner->WaitUntil([] { return Time::TimeSinceStart() >= 1.0; }, c.t.Act("done")); },
                     5, {"done@4"}},
        TimelineCase{"EveryFrameTestsBeforeActing",
                     [](Context& c) {
                         // The end test comes before the action in each frame, so frames 1 and 2
                         // act and frame 3 finishes without acting.
                         c.runner->CallCoroutineForEveryFrame([e = &c.t.engine] { return (*e)->FrameCount() >= 3; },
                                                              c.t.Act("f"), c.t.Act("done"));
                     },
                     4, {"f@1", "f@2", "done@3"}},
        TimelineCase{"EveryFrameAlreadyDoneNeverActs",
                     [](Context& c) { c.runner->CallCoroutineForEveryFrame([] { return true; }, c.t.Act("f"), c.t.Act("done")); },
                     2, {"done@1"}},
        TimelineCase{"MergeSequenceWaitsBetweenAndAfterTheLast",
                     [](Context& c) {
                         // Each item starts when the one before is over, and the 0.5 s gap follows
                         // the last item too: a ends in frame 3, the gap in 5, b in 7, the second
                         // gap in 9, and then done.
                         std::vector<Routine> list;
                         list.push_back(SC::DelayEnumerator(0.5f, c.t.Act("a")));
                         list.push_back(SC::DelayEnumerator(0.5f, c.t.Act("b")));
                         c.host->StartCoroutine(SC::MergeSequence(std::move(list), c.t.Act("done"), 0.5f));
                     },
                     10, {"a@3", "b@7", "done@9"}},
        TimelineCase{"MergeSequenceWithoutDelayChainsAtOnce",
                     [](Context& c) {
                         // With a gap of 0 the 0.5 s of b starts in frame 3, where a ended, so b
                         // and done share frame 5.
                         std::vector<Routine> list;
                         list.push_back(SC::DelayEnumerator(0.5f, c.t.Act("a")));
                         list.push_back(SC::DelayEnumerator(0.5f, c.t.Act("b")));
                         c.host->StartCoroutine(SC::MergeSequence(std::move(list), c.t.Act("done"), 0.0f));
                     },
                     6, {"a@3", "b@5", "done@5"}},
        TimelineCase{"CoroutineCompletesWhenTheInnerOneEnds",
                     [](Context& c) { c.runner->Coroutine(SC::DelayEnumerator(0.5f, c.t.Act("inner")), c.t.Act("done")); },
                     4, {"inner@3", "done@3"}},
        TimelineCase{"TimeScaleZeroHoldsTweensAndWaits",
                     [](Context& c) {
                         // The first step is taken inside MoveTowards while time still runs, hence
                         // v=1 in frame 1. With the scale at 0 the tween goes on reporting each
                         // frame but moves by 0, and the 0.25 s delay does not elapse.
                         c.runner->MoveTowards(0.0f, 3.0f, c.t.Value("v"), c.t.Act("done"), 4.0f);
                         c.runner->Delay(0.25f, c.t.Act("delay"));
                         Time::SetTimeScale(0);
                     },
                     3, {"v=1@1", "v=1@2", "v=1@3", "v=1@4"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A speed function that owns heap data (a curve, a table) must live exactly as long as the
// tween: copies made for the routine's frames are each destroyed once.
TEST(SimpleCoroutineSpeedFunction, OwningHeapDataSurvivesTheWholeTween) {
    Harness h(QuarterSecondFrames());
    auto* host = h.GetEngine().CreateGameObject("Host")->AddComponent<Host>();
    h.Step();
    // The index v * 63 stays within the 64 entries for v from 0 to 1. Each entry is 2, so a frame
    // moves 0.5 and the tween reports 0.5 and then 1.
    const std::vector<float> table(64, 2.0f);
    std::vector<float> seen;
    bool finished = false;
    host->StartCoroutine(SC::MoveTowardsEnumerator(
        0, 1, [&](float v) { seen.push_back(v); }, [&] { finished = true; },
        SC::SpeedFunction([table](float v) { return table[static_cast<size_t>(v * 63)]; })));
    SimpleCoroutine* runner = SC::Create(nullptr, true);
    runner->MoveTowards(0, 1, nullptr, nullptr, SC::SpeedFunction([table](float) { return table[0]; }));
    h.Step(4);
    EXPECT_TRUE(finished);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

// From 350 to 10 the short way is 20 degrees upwards. The values on the way keep climbing above
// 350 without dropping to 0 at the full turn, and only the last one is the end as it was given.
// The loop therefore leaves the last value out.
TEST(SimpleCoroutineAngle, TakesTheShorterWayWithoutWrappingTheValue) {
    Harness h(QuarterSecondFrames());
    h.Step();
    std::vector<float> values;
    bool done = false;
    SC::Create(nullptr, true)->MoveTowardsAngle(350, 10, [&](float v) { values.push_back(v); }, [&] { done = true; }, 5);
    h.Step(30);
    ASSERT_TRUE(done);
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values.back(), 10.0f);
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        EXPECT_GT(values[i], 350.0f) << i;
        if (i > 0) {
            EXPECT_GT(values[i], values[i - 1]) << i;
        }
    }
}

// --- runners

class Runner : public ::testing::Test {
protected:
    Harness h{QuarterSecondFrames()};
    Engine& e = h.GetEngine();
    std::vector<std::string> calls;
    SC::Action Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    void SetUp() override { h.Step(); }
};

TEST_F(Runner, CreateMakesItsOwnObjectOnlyWhenGivenNone) {
    SC* own = SC::Create(nullptr, true);
    EXPECT_TRUE(own->IsMineSceneObject());
    EXPECT_TRUE(own->AutoDestruct());
    EXPECT_EQ(own->GetGameObject().Name(), "SimpleCoroutine");

    GameObject* panel = e.CreateGameObject("Panel");
    SC* onPanel = SC::Create(panel, false);
    EXPECT_FALSE(onPanel->IsMineSceneObject());
    EXPECT_FALSE(onPanel->AutoDestruct());
    EXPECT_EQ(&onPanel->GetGameObject(), panel);
    EXPECT_NE(SC::Create(panel, false), onPanel);  // never reused
}

// The first routine to end takes the runner, its object and the second delay with it, so two is
// never noted. From then on the runner pointer dangles, and only the reference, which reads as
// empty after the removal, may be asked.
TEST_F(Runner, AutoDestructRemovesItsOwnObjectAfterTheFirstRoutineEnds) {
    SC* runner = SC::Create(nullptr, true);
    Ref<GameObject> object(&runner->GetGameObject());
    runner->Delay(1, Note("one"));
    runner->Delay(2, Note("two"));
    h.StepSeconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"one"});
    EXPECT_FALSE(object);  // at once, not at the end of the frame
    h.StepSeconds(2);
    EXPECT_EQ(calls, std::vector<std::string>{"one"});
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

// On a given object only the component is removed, whereas a runner that made its own object takes
// that along.
TEST_F(Runner, AutoDestructOnAPanelRemovesOnlyTheRunner) {
    GameObject* panel = e.CreateGameObject("Panel");
    SC::Create(panel, true)->Delay(0.25f, Note("done"));
    h.Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_TRUE(IsLive(panel));
    EXPECT_EQ(panel->GetComponent<SC>(), nullptr);
}

TEST_F(Runner, WithoutAutoDestructItStaysAndHostsMore) {
    SC* runner = SC::Create(nullptr, false);
    Ref<SC> alive(runner);
    runner->Delay(0.25f, Note("first"));
    h.Step(2);
    ASSERT_TRUE(alive);
    runner->Delay(0.25f, Note("second"));
    h.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(alive);
}

TEST_F(Runner, StopManuallyRemovesAnAutoDestructRunnerWithoutCallbacks) {
    SC* runner = SC::Create(nullptr, true);
    Ref<GameObject> object(&runner->GetGameObject());
    runner->Delay(0.5f, Note("delay"));
    // Ten units at 1 per second take about 10 s, so the 12 s stepped below would let both the
    // delay and the tween call back if the stop had missed either.
    runner->MoveTowards(0.0f, 10.0f, nullptr, Note("tween"), 1.0f);
    runner->StopCoroutineManually();
    EXPECT_FALSE(object);
    h.StepSeconds(12);
    EXPECT_TRUE(calls.empty());
}

// Stopping ends the running routine but not the component, so a delay started afterwards still
// works.
TEST_F(Runner, StopManuallyOnlyStopsAKeptRunner) {
    SC* runner = SC::Create(nullptr, false);
    Ref<SC> alive(runner);
    runner->Delay(0.5f, Note("delay"));
    runner->StopCoroutineManually();
    h.StepSeconds(1);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(alive);
    runner->Delay(0.25f, Note("again"));
    h.Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

// The finished callback may itself remove the runner's object; the runner must not touch
// itself afterwards (the sanitizers catch it if it does).
TEST_F(Runner, FinishedCallbackMayRemoveTheRunnersObject) {
    // Covers both objects that may vanish, a given panel and the runner's own. Both delays end in
    // the same frame, and the callbacks come in the order the routines were started.
    GameObject* panel = e.CreateGameObject("Panel");
    SC::Create(panel, true)->Delay(0.25f, [&] {
        calls.push_back("done");
        e.DestroyImmediate(panel);
    });
    SC* own = SC::Create(nullptr, true);
    own->Delay(0.25f, [&, go = &own->GetGameObject()] {
        calls.push_back("own");
        e.DestroyImmediate(go);
    });
    h.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "own"}));
    EXPECT_EQ(e.Find("Panel"), nullptr);
    EXPECT_EQ(e.Find("SimpleCoroutine"), nullptr);
}

// A missing predicate is answered with an error and no callback at all. As no routine ends, even
// an auto-destructing runner stays alive.
TEST_F(Runner, MissingTestsAreReportedAndNothingRuns) {
    SC* runner = SC::Create(nullptr, true);
    Ref<SC> alive(runner);
    runner->CallCoroutineForEveryFrame(nullptr, Note("frame"), Note("finished"));
    runner->WaitUntil(nullptr, Note("action"));
    h.Step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(alive);
    EXPECT_TRUE(h.LogLines().ContainsError("Terminate Action important to Call this Coroutine"));
    EXPECT_TRUE(h.LogLines().ContainsError("WaitUntil needs a condition"));
}

// Every instance operation, also those built on others, ends in one finished callback and one
// removal of an auto-destructing runner.
struct Operation {
    const char* name;
    std::function<void(SC&, SC::Action)> start;
};

class Operations : public ::testing::TestWithParam<Operation> {};

// Counting finishes instead of setting a flag catches a second callback, which an operation built
// on another could cause if both layers reported the end.
TEST_P(Operations, FinishOnceThenRemoveTheRunner) {
    Harness h(QuarterSecondFrames());
    h.Step();
    int finished = 0;
    SC* runner = SC::Create(nullptr, true);
    Ref<GameObject> object(&runner->GetGameObject());
    GetParam().start(*runner, [&] { ++finished; });
    // Twelve frames are 3 s. The position tween, for one, covers a distance of about 1.414 at 1
    // per second, which takes six steps of 0.25.
    h.Step(12);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(h.GetEngine().Find("SimpleCoroutine"), nullptr);
}

// The callbacks per frame, pass and value are null here, so the rows also show that those are
// optional and the finish still arrives.
INSTANTIATE_TEST_SUITE_P(
    Runner, Operations,
    ::testing::Values(
        Operation{"CallCoroutineForEveryFrame",
                  [](SC& r, SC::Action f) {
                      r.CallCoroutineForEveryFrame([] { return Time::FrameCount() >= 3; }, nullptr, std::move(f));
                  }},
        Operation{"Delay", [](SC& r, SC::Action f) { r.Delay(0.5f, std::move(f)); }},
        Operation{"WaitUntil", [](SC& r, SC::Action f) { r.WaitUntil([] { return Time::FrameCount() >= 3; }, std::move(f)); }},
        Operation{"ForDelay", [](SC& r, SC::Action f) { r.ForDelay(0.25f, 2, nullptr, std::move(f), false); }},
        Operation{"LerpNormalized", [](SC& r, SC::Action f) { r.LerpNormalized(nullptr, std::move(f), 2, 0, 1.5f); }},
        Operation{"Coroutine", [](SC& r, SC::Action f) { r.Coroutine(SC::DelayEnumerator(0.5f, nullptr), std::move(f)); }},
        Operation{"MoveTowardsConstant", [](SC& r, SC::Action f) { r.MoveTowards(0.0f, 1.0f, nullptr, std::move(f), 2.0f); }},
        Operation{"MoveTowardsFunction",
                  [](SC& r, SC::Action f) { r.MoveTowards(0.0f, 1.0f, nullptr, std::move(f), SC::SpeedFunction()); }},
        Operation{"MoveTowardsPosition",
                  [](SC& r, SC::Action f) { r.MoveTowards(Vector3{0, 0, 0}, Vector3{1, 1, 0}, nullptr, std::move(f), 1.0f); }},
        Operation{"MoveTowardsRotation",
                  [](SC& r, SC::Action f) {
                      r.MoveTowards(Quaternion::Identity(), Quaternion::AngleAxis(30, {0, 0, 1}), nullptr, std::move(f), 1.0f);
                  }},
        Operation{"MoveTowardsAngle", [](SC& r, SC::Action f) { r.MoveTowardsAngle(0, 90, nullptr, std::move(f), 90); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
