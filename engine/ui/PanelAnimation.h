// The usual panel animations: "Show" fades in while growing from 0.9 to 1 with a soft overshoot
// (0.25 s), "Hide" fades out while shrinking back to 0.9 (0.2 s). Both drive the panel's
// CanvasGroup alpha and its own scale.
#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Animator;
class GameObject;

constexpr float PANEL_SHOW_SECONDS = 0.25f;
constexpr float PANEL_HIDE_SECONDS = 0.2f;

std::shared_ptr<AnimationClip> MakePanelShowClip();
std::shared_ptr<AnimationClip> MakePanelHideClip();
// Gives the panel a CanvasGroup and an Animator (each when missing) with "Show" and "Hide".
Animator& AddPanelAnimator(GameObject& panel);

}  // namespace engine
