#include "game/ui/LoadingPanel.h"

#include "engine/core/Errors.h"

namespace game {

engine::Animator& LoadingPanel::RequireAnimator() const {
    engine::Animator* animator = anim.Get();
    if (!animator) throw engine::InvalidOperationError("Loading panel " + Name() + " has no animator");
    return *animator;
}

float LoadingPanel::Speed() const { return RequireAnimator().Speed(); }

void LoadingPanel::SetSpeed(float speed) { RequireAnimator().SetSpeed(speed); }

}  // namespace game
