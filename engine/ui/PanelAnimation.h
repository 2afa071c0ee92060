// The show/hide clips of a panel: "Show" fades in while growing from a little below full size
// with a soft overshoot, "Hide" fades out while shrinking back. The fade drives the panel's
// CanvasGroup; the growth drives the panel itself or one child (a card over a backdrop).
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Animator;
class GameObject;

constexpr float PANEL_SHOW_SECONDS = 0.25f;
constexpr float PANEL_HIDE_SECONDS = 0.2f;

struct PanelClipLook {
    bool scales = true;
    std::string scaledPath;  // "": the panel itself
    float showSeconds = PANEL_SHOW_SECONDS;
    float hideSeconds = PANEL_HIDE_SECONDS;
    float fadeInPart = 0.6f;  // of the show, spent fading in
    float showFromScale = 0.9f;
    float overshootScale = 1.025f;  // reached at 60 % of the show
    float showSlope = 1.2f;         // how fast the growth starts
    float hideToScale = 0.9f;
    // "Show" as the entry state, so a panel switched on by other means still comes into view.
    bool showOnEntry = false;
};

std::shared_ptr<AnimationClip> MakePanelShowClip(const PanelClipLook& look = {});
std::shared_ptr<AnimationClip> MakePanelHideClip(const PanelClipLook& look = {});
// Gives the panel a CanvasGroup and an Animator (each when missing) with "Show" and "Hide".
Animator& AddPanelAnimator(GameObject& panel, const PanelClipLook& look = {});

}  // namespace engine
