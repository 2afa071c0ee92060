// The button that switches sound on and off. It shows the first sprite while sound is on and
// the second while it is off, and follows every change of the switch while enabled, so all
// sound buttons on screen agree.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}

namespace game {

class SoundButton : public engine::Component {
public:
    // Index 0 shown while sound is on, 1 while it is off. Both are required.
    void SetSoundEnableAndDisableSprites(std::array<engine::SpritePtr, 2> sprites) {
        _soundEnableAndDisableSprites = std::move(sprites);
    }
    // What the button's graphic shows now.
    const engine::SpritePtr& ShownSprite() const { return _shown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AudioManagerOnSoundStateChanged(bool enabled);
    void OnPointerClick();

private:
    std::array<engine::SpritePtr, 2> _soundEnableAndDisableSprites;
    engine::Ref<engine::Button> _button;
    engine::SpritePtr _shown;
    unsigned long long _clickToken = 0;
};

}  // namespace game
