#include "engine/ui/PanelAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

std::shared_ptr<AnimationClip> MakePanelShowClip(const PanelClipLook& look) {
    const float T = look.showSeconds;
    auto clip = AnimationClip::Make("Show");
    clip->AddTrack("", AnimatedProperty::GroupAlpha, AnimationCurve::EaseInOut(0.0f, 0.0f, T * look.fadeInPart, 1.0f));
    if (look.scales)
        clip->AddTrack(look.scaledPath, AnimatedProperty::Scale,
                       AnimationCurve({{0.0f, look.showFromScale, 0.0f, look.showSlope},
                                       {T * 0.6f, look.overshootScale, 0.0f, 0.0f},
                                       {T, 1.0f, 0.0f, 0.0f}}));
    clip->SetLength(T);
    return clip;
}

std::shared_ptr<AnimationClip> MakePanelHideClip(const PanelClipLook& look) {
    const float T = look.hideSeconds;
    auto clip = AnimationClip::Make("Hide");
    clip->AddTrack("", AnimatedProperty::GroupAlpha, AnimationCurve::EaseInOut(0.0f, 1.0f, T, 0.0f));
    if (look.scales)
        clip->AddTrack(look.scaledPath, AnimatedProperty::Scale,
                       AnimationCurve::EaseInOut(0.0f, 1.0f, T, look.hideToScale));
    clip->SetLength(T);
    return clip;
}

Animator& AddPanelAnimator(GameObject& panel, const PanelClipLook& look) {
    if (!panel.GetComponent<CanvasGroup>()) panel.AddComponent<CanvasGroup>();
    Animator* animator = panel.GetComponent<Animator>();
    if (!animator) animator = panel.AddComponent<Animator>();
    animator->AddState("Show", MakePanelShowClip(look));
    animator->AddState("Hide", MakePanelHideClip(look));
    if (look.showOnEntry) animator->SetEntryState("Show");
    return *animator;
}

}  // namespace engine
