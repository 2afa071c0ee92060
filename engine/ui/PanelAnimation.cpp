#include "engine/ui/PanelAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

std::shared_ptr<AnimationClip> MakePanelShowClip() {
    const float T = PANEL_SHOW_SECONDS;
    auto clip = std::make_shared<AnimationClip>("Show");
    AnimationCurve scale({{0.0f, 0.9f, 0.0f, 1.2f}, {T * 0.6f, 1.025f, 0.0f, 0.0f}, {T, 1.0f, 0.0f, 0.0f}});
    clip->AddTrack("", AnimatedProperty::Scale, scale);
    clip->AddTrack("", AnimatedProperty::GroupAlpha, AnimationCurve::EaseInOut(0.0f, 0.0f, T * 0.6f, 1.0f));
    clip->SetLength(T);
    return clip;
}

std::shared_ptr<AnimationClip> MakePanelHideClip() {
    const float T = PANEL_HIDE_SECONDS;
    auto clip = std::make_shared<AnimationClip>("Hide");
    clip->AddTrack("", AnimatedProperty::Scale, AnimationCurve::EaseInOut(0.0f, 1.0f, T, 0.9f));
    clip->AddTrack("", AnimatedProperty::GroupAlpha, AnimationCurve::EaseInOut(0.0f, 1.0f, T, 0.0f));
    clip->SetLength(T);
    return clip;
}

Animator& AddPanelAnimator(GameObject& panel) {
    if (!panel.GetComponent<CanvasGroup>()) panel.AddComponent<CanvasGroup>();
    Animator* animator = panel.GetComponent<Animator>();
    if (!animator) animator = panel.AddComponent<Animator>();
    animator->AddState("Show", MakePanelShowClip());
    animator->AddState("Hide", MakePanelHideClip());
    return *animator;
}

}  // namespace engine
