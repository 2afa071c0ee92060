/*
 * Checks particle bursts, emission over time, looping, gravity and what reaches the draw list. A
 * helper builds one effect at the camera's centre, the tests adjust its settings, and the harness
 * advances game time in frames of 0.02 s. Expected counts, distances and sizes follow from those
 * settings by simple arithmetic.
 */
#include <gtest/gtest.h>

#include "Scene2dFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine::scene2d_test {
namespace {

class Particles : public Scene2d {
protected:
    // Equal ends of the start speed range fix it at 2, so distances can be predicted. The effect
    // is also kept in ps, which the tests use after the call.
    ParticleSystem* Effect(int burst, float lifetime, float duration = 1.0f) {
        e.BeginBatch();  // fields first, as a template sets them
        ps = Object("Effect", {3, 10, 0})->AddComponent<ParticleSystem>();
        ps->Main().startLifetime = lifetime;
        ps->Main().duration = duration;
        ps->Main().startSpeed = {2, 2};
        ps->Main().startColor = Color{1, 0.5f, 0, 1};
        ps->Emission().burstCount = burst;
        e.EndBatch();
        return ps;
    }
    ParticleSystem* ps = nullptr;
};

TEST_F(Particles, BurstAppearsFadesAndDiesAfterItsLifetime) {
    Effect(12, 0.5f, 0.2f);
    h.Step();
    EXPECT_EQ(ps->ParticleCount(), 12);
    EXPECT_EQ(e.LastDrawList().Commands().size(), 12u);
    EXPECT_EQ(e.LastDrawList().Commands()[0].color, (Color{1, 0.5f, 0, 1})) << "fresh: full colour";

    // Twelve frames of 0.02 s. Half of the 0.5 s life is nearly gone, so a steady fade leaves an
    // alpha of about 1 - 0.24 / 0.5 = 0.52, inside the limits below.
    h.Step(12);  // 0.24 s old
    for (const auto& p : ps->Particles())
        EXPECT_NEAR(Vector3::Distance(p.position, {3, 10, 0}), 2 * 0.24f, 1e-3) << "start speed, all directions";
    const float alpha = e.LastDrawList().Commands()[0].color.a;
    EXPECT_LT(alpha, 0.6f);
    EXPECT_GT(alpha, 0.4f);

    // 25 frames since the burst make exactly the lifetime of 0.5 s, and a particle is gone on
    // reaching it.
    h.Step(13);  // 0.5 s
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsEffectAlive());
    EXPECT_TRUE(e.LastDrawList().Commands().empty());
}

TEST_F(Particles, FinishedEffectStopsEmittingAndLoopingOneDoesNot) {
    // The lifetime of 10 s outlasts the whole test, so the counts change by emission and clearing
    // alone.
    Effect(0, 10.0f, 0.5f);
    ps->Emission().rateOverTime = 10;
    h.StepSeconds(1.0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsEffectAlive()) << "its particles live on";
    EXPECT_EQ(ps->ParticleCount(), 5) << "10 a second for half a second";
    h.StepSeconds(1.0);
    EXPECT_EQ(ps->ParticleCount(), 5);

    // Passing true also removes the five old particles. Without that the looping part would count
    // 14 and not three bursts of 3.
    ps->Stop(true);
    ps->Main().looping = true;
    ps->Emission().burstCount = 3;
    ps->Emission().rateOverTime = 0;
    ps->Play();
    h.StepSeconds(1.1);  // cycles start at 0, 0.5 and 1.0
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 9);
    ps->Stop();
    h.StepSeconds(1.0);
    EXPECT_EQ(ps->ParticleCount(), 9) << "stopped: no more, the old ones stay";
}

TEST_F(Particles, GravityPullsDownInGameTime) {
    Effect(20, 5.0f);
    ps->Main().gravityModifier = 10;
    // Without a start speed the particles move by gravity alone, so x must stay at 3.
    ps->Main().startSpeed = {0, 0};
    h.Step();
    h.StepSeconds(1.0);
    for (const auto& p : ps->Particles()) {
        EXPECT_NEAR(p.position.x, 3, 1e-4);
        // Speed added up in steps of 0.02 s can miss the exact fall by about 10 × 0.02 / 2 = 0.1,
        // which the tolerance has to allow.
        EXPECT_NEAR(p.position.y, 10 - 5, 0.15f) << "about half of g t²";
    }
    const float y = ps->Particles()[0].position.y;
    Time::SetTimeScale(0);
    h.StepSeconds(1.0);
    EXPECT_EQ(ps->Particles()[0].position.y, y) << "paused time holds them";
}

TEST_F(Particles, StartSizeAndShapeReachTheDrawList) {
    Effect(4, 1.0f);
    // A range in world units; at 200 pixels per unit it gives widths from 50 to 100 pixels.
    ps->Main().startSize = {0.25f, 0.5f};
    ps->Main().shape = ShapeKind::Diamond;
    ps->Main().sortingLayer = 3;
    h.Step();
    for (const DrawCommand& c : e.LastDrawList().Commands()) {
        EXPECT_EQ(c.kind, ShapeKind::Diamond);
        EXPECT_EQ(c.layer, 3);
        EXPECT_GE(c.width, 50 - 1e-3);
        EXPECT_LE(c.width, 100 + 1e-3);
    }
}

}  // namespace
}  // namespace engine::scene2d_test
