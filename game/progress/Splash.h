// The start-up scene's one job: a moment after it starts, load the menu behind the loading
// screen. Meanwhile it does what it is given ahead, one piece a frame, then makes the game's
// sounds, one a frame, so that no later frame has to.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/routines/Routine.h"

namespace game {

class Splash : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 0.5f;
    static constexpr float LOADING_SCREEN_SPEED = 1.0f;

    void Start() override;
    void Update() override;
    // Done in the frames after the first, each in a frame of its own: a slow phone's page is
    // never held up by one long task.
    void DoAhead(engine::Function<void()> piece) {
        _ahead.push_back([piece = std::move(piece)] {
            piece();
            return false;
        });
    }
    // The same, done again in the next frame for as long as it answers true.
    void DoAheadWhile(engine::Function<bool()> piece) { _ahead.push_back(std::move(piece)); }
    bool AheadDone() const { return _done == _ahead.size(); }

private:
    static engine::Routine LoadMenu();
    std::vector<engine::Function<bool()>> _ahead;
    size_t _done = 0;  // pieces of _ahead done
};

}  // namespace game
