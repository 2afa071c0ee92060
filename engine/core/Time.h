// Game time as components read it. Frame time is real time × time scale, capped so a stall never
// teleports anything; during FixedUpdate DeltaTime() is the fixed step (0.02 s).
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;           // game seconds since start
    double unscaledTime = 0;
    double deltaTime = 0;      // this frame, scaled
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    uint32_t holds = 0;        // reasons holding game time still, one bit each
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
};

struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    // Game time already passed but not yet simulated by a fixed step; lets motion that runs on
    // the fixed step be drawn where it truly is between steps.
    static float FixedStepRemainder();
    // The scale in effect: 0 while anything holds game time, else the set scale.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Holds stack: each reason (one bit, chosen by the caller) stops game time on its own, and
    // releasing one never starts time that another still holds. Holding twice is holding once.
    static void Hold(uint32_t reason);
    static void Release(uint32_t reason);
    static uint32_t Holds();
    static double TimeSinceStart();
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

constexpr double MAX_FRAME_DELTA = 1.0 / 3.0;

}  // namespace engine
