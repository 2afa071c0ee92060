// The frame report: the engine's phase timing and the slowest frames written out by phase.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/WorstFrames.h"
#include "testsupport/Harness.h"

using namespace engine;

namespace {

// Time moves only when test code adds to it, so phase lengths are exact and can be compared with
// EXPECT_EQ.
double g_nowMs = 0;
double FakeNow() { return g_nowMs; }

struct Slow : Component {
    void Update() override { g_nowMs += 3; }
};

}  // namespace

TEST(FrameReport, PhasesAreTimedOnlyWithAClockAndASceneLoadIsTold) {
    Harness h;
    Engine& e = h.GetEngine();
    e.RegisterScene("Heavy", [](Scene&) {
        g_nowMs += 7;
        Engine::Current().CreateGameObject("slow")->AddComponent<Slow>();
    });
    // This load runs without a clock, yet it leaves a Slow object behind whose Update costs 3 ms
    // in the next measured frame.
    e.LoadScene("Heavy");
    h.Step();
    EXPECT_FALSE(e.LastFramePhases().sceneLoaded);  // no clock: nothing measured
    EXPECT_EQ(e.LastFramePhases().ms[FramePhases::SCENE_BUILD], 0);

    e.SetPhaseClock(FakeNow);
    e.LoadScene("Heavy");
    h.Step();
    const FramePhases loaded = e.LastFramePhases();
    EXPECT_TRUE(loaded.sceneLoaded);
    EXPECT_EQ(loaded.ms[FramePhases::SCENE_BUILD], 7);
    EXPECT_EQ(loaded.ms[FramePhases::UPDATE], 3);  // the old scene's object, before the load
    // The rebuilt scene has its own Slow, so Update still costs 3 while the build time falls back
    // to 0.
    h.Step();
    EXPECT_FALSE(e.LastFramePhases().sceneLoaded);
    EXPECT_EQ(e.LastFramePhases().ms[FramePhases::SCENE_BUILD], 0);
    EXPECT_EQ(e.LastFramePhases().ms[FramePhases::UPDATE], 3);
    // Detaches the clock before the harness goes out of scope.
    e.SetPhaseClock(nullptr);
}

// Frames come out slowest first, and so do the parts within a frame. The backend share is what the
// named phases leave of the total: 14 - 9 - 2 = 3 for frame 3, and 5 - 4 = 1 for frame 1.
TEST(FrameReport, KeepsTheSlowestFramesAndNamesWhereTheirTimeWent) {
    WorstFrames worst(2);
    FramePhases build;
    build.sceneLoaded = true;
    build.ms[FramePhases::SCENE_BUILD] = 9;
    build.ms[FramePhases::DRAW] = 2;
    FramePhases save;
    save.ms[FramePhases::SAVE] = 4;
    worst.Add(1, 5.0, save, "Main");
    worst.Add(2, 1.0, FramePhases{}, "Main");  // quicker than both kept: dropped
    worst.Add(3, 14.0, build, "MainMenu");
    worst.Add(4, 0.5, FramePhases{}, "Main");
    EXPECT_EQ(worst.Text(),
              "frame 3 in MainMenu, loaded: 14.0 ms (scene build 9.0, backend 3.0, draw 2.0)\n"
              "frame 1 in Main: 5.0 ms (save 4.0, backend 1.0)\n");
    worst.Clear();
    EXPECT_EQ(worst.Text(), "");
}
