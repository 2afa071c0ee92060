// The shared loading screen, shown while a scene loads behind it. Speed is its animator's
// playback speed, so the caller can hurry or slow the cover; the panel needs an animator.
#pragma once

#include "game/ui/ShowHidable.h"

namespace game {

class LoadingPanel : public ShowHidable {
public:
    // Both throw engine::InvalidOperationError when the panel has no animator.
    float Speed() const;
    void SetSpeed(float speed);

private:
    engine::Animator& RequireAnimator() const;
};

}  // namespace game
