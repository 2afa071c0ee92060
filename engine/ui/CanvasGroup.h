// Settings for a whole subtree of the interface: an alpha that multiplies every graphic below,
// whether its buttons can be used and whether it takes touches at all.
#pragma once

#include "engine/anim/AlphaTargets.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component, public IGroupAlphaTarget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }

    float AnimatedGroupAlpha() const override { return _alpha; }
    void SetAnimatedGroupAlpha(float a) override { _alpha = a; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
