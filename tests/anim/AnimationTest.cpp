#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "testsupport/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesKeysTangentsAndClampsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 2, 7);
    // Steep leaving tangent: overshoots above the line early on.
    const AnimationCurve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
    const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    } const cases[] = {
        {&line, 1, 10},  {&line, 2, 15},  {&line, 3, 20},   {&line, 0, 10},  {&line, 9, 20},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},  // 3t² − 2t³
        {&flat, 1, 7},   {&flat, -5, 7},
        {&steep, 0.25f, 0.71875f},  // h10 × 4 + h01 = 0.140625 × 4 + 0.15625
        {&step, 0.99f, 1}, {&step, 1, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5f) << "t=" << c.t;
    EXPECT_NEAR(line.Length(), 2, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);

    AnimationCurve built;
    built.AddKey(2, 4);
    built.AddKey(0, 0);
    built.AddKey(1, 3);
    built.AddKey(1, 2);  // replaces the key at 1
    ASSERT_EQ(built.Keys().size(), 3u);
    EXPECT_EQ(built.Keys()[1].value, 2);
    built.SmoothTangents();
    EXPECT_NEAR(built.Keys()[1].outTangent, 2, 1e-6f);
    EXPECT_NEAR(built.Evaluate(1), 2, 1e-6f);
}

TEST(Animator, NormalizedTimeFollowsSpeedAndLooping) {
    Harness h;  // 60 frames a second
    GameObject* g = h.GetEngine().CreateGameObject("Thing");
    auto* a = g->AddComponent<Animator>();
    auto once = std::make_shared<AnimationClip>("Grow");
    once->AddTrack("", AnimatedProperty::Scale, AnimationCurve::Linear(0, 1, 0.5f, 2));
    auto loop = std::make_shared<AnimationClip>("Spin", true);
    loop->AddTrack("", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 360));
    a->AddState("Grow", once);
    a->AddState("Spin", loop, 2.0f);
    EXPECT_EQ(a->CurrentStateName(), "");

    a->Play("Grow");
    EXPECT_TRUE(a->IsInState("Grow"));
    EXPECT_TRUE(a->IsInState(Animator::StringToHash("Grow")));
    EXPECT_EQ(a->NormalizedTime(), 0.0f);
    EXPECT_NEAR(a->CurrentStateLength(), 0.5f, 1e-6f);
    h.Step(15);
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 1.5f, 1e-3f);
    h.Step(30);  // well past the end: holds the last pose, time stays at or above 1
    EXPECT_GE(a->NormalizedTime(), 1.0f);
    EXPECT_NEAR(g->GetTransform().LocalScale().y, 2.0f, 1e-6f);

    a->SetSpeed(0.5f);  // with the state's own multiplier 2: one clip second per second
    a->Play("Spin");
    EXPECT_EQ(a->CurrentStateSpeedMultiplier(), 2.0f);
    h.Step(90);
    EXPECT_NEAR(a->NormalizedTime(), 1.5f, 1e-3f) << "a looping clip keeps counting";
    EXPECT_NEAR(std::fabs(g->GetTransform().LocalAngle()), 180.0f, 0.5f);

    a->Play("Grow");  // restarts at 0
    EXPECT_EQ(a->NormalizedTime(), 0.0f);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 1.0f, 1e-6f);
    a->SetSpeed(0.0f);
    h.Step(10);
    EXPECT_EQ(a->NormalizedTime(), 0.0f);

    a->Play("Missing");  // logged, nothing changes
    EXPECT_TRUE(a->IsInState("Grow"));
}

TEST(Animator, PanelShowAndHidePlayToTheirEnds) {
    Harness h;
    GameObject* canvas = h.GetEngine().CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = h.GetEngine().CreateGameObject("Panel", canvas);
    RectTransform::Of(*panel).SetSizeDelta({800, 600});
    panel->AddComponent<UIImage>();
    Animator& a = AddPanelAnimator(*panel);
    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);

    a.Play("Show");
    EXPECT_EQ(group->Alpha(), 0.0f) << "the first pose is applied at once";
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 0.9f, 1e-6f);
    float biggest = 0.0f;
    ASSERT_TRUE(h.StepUntil([&] {
        biggest = std::max(biggest, panel->GetTransform().LocalScale().x);
        return a.IsInState("Show") && a.NormalizedTime() >= 0.99f;
    }, 60));
    EXPECT_NEAR(h.GetEngine().TimeInfo().time, PANEL_SHOW_SECONDS, 0.02);
    EXPECT_GT(biggest, 1.01f) << "a soft overshoot";
    EXPECT_LT(biggest, 1.06f);
    h.Step();
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-6f);
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1.0f, 1e-6f);

    a.Play("Hide");
    ASSERT_TRUE(h.StepUntil([&] { return a.IsInState("Hide") && a.NormalizedTime() >= 0.99f; }, 60));
    h.Step();
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-6f);
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 0.9f, 1e-6f);
    // Faded out, the panel draws nothing.
    for (const DrawCommand& c : h.GetEngine().LastDrawList().Commands()) EXPECT_LT(c.layer, UI_LAYER);
}

TEST(AnimationCurveRange, IncludesOvershootBetweenKeys) {
    float lo = -1, hi = -1;
    AnimationCurve().ValueRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);
    // Both keys at 0, but their tangents swing the curve up between them.
    const AnimationCurve swing({{0.0f, 0.0f, 0.0f, 8.0f}, {1.0f, 0.0f, -8.0f, 0.0f}});
    swing.ValueRange(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_GT(hi, 1.5f);
    EXPECT_GE(hi, swing.Evaluate(0.5f));
}

// The lowest value over a span is exact: a dip narrower than any sampling step is found, and it
// agrees with a fine walk of the curve wherever that walk can see it.
TEST(AnimationCurveRange, LowestFindsEveryDipBetweenKeys) {
    AnimationCurve dip;
    for (const auto& [t, v] : {std::pair{0.0f, 1.0f}, {0.01f, 1.0f}, {0.02f, 100.0f}, {1.0f, 0.6f}}) dip.AddKey(t, v);
    dip.SmoothTangents();
    float walked = dip.Evaluate(0.0f);
    for (int i = 0; i <= 100000; ++i) walked = std::min(walked, dip.Evaluate(static_cast<float>(i) / 100000.0f));
    EXPECT_LT(walked, 0.0f) << "every key is positive, yet the curve dips below 0 between two";
    EXPECT_NEAR(dip.Lowest(0.0f, 1.0f), walked, 1e-3f);
    EXPECT_GT(dip.Lowest(0.02f, 1.0f), 0.5f) << "the dip lies before the span";
    // Keys only, no turning point inside: the lower end.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 1, 3).Lowest(0.0f, 1.0f), 2.0f);
    // Outside its keys a curve holds its end values.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0.2f, 2, 0.4f, 3).Lowest(0.5f, 1.0f), 3.0f);
    EXPECT_EQ(AnimationCurve().Lowest(0.0f, 1.0f), 0.0f);
}

}  // namespace
}  // namespace engine
