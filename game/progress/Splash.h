// The start-up scene's one job: a moment after it starts, load the menu behind the loading
// screen. Meanwhile it makes the game's sounds, one a frame, so that no later frame has to.
#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace game {

class Splash : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 0.5f;
    static constexpr float LOADING_SCREEN_SPEED = 1.0f;

    void Start() override;
    void Update() override;

private:
    static engine::Routine LoadMenu();
};

}  // namespace game
