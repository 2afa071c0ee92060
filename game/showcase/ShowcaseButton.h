// The showcase's button: each tap counts on its label, clicks and sets off the burst.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ShowcaseButton final : public engine::Component {
public:
    void SetLabel(engine::Text* label) { _label = label; }
    void SetBurst(engine::ParticleSystem* burst) { _burst = burst; }

    void Awake() override;
    void ButtonOnClick();

private:
    engine::Text* _label = nullptr;
    engine::ParticleSystem* _burst = nullptr;
    int _taps = 0;
};

}  // namespace game
