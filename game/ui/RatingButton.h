// Opens the game's store page and remembers that the player went to rate it ("Rated" = 1);
// from then on the rating pop-up is never offered again. A click on its object opens the page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class RatingButton : public engine::Component, public engine::IPointerClickHandler {
public:
    // The store page address: "_googlePlayLink" in the "GameSettings" content, which the content
    // check requires.
    static std::string googlePlayLink();

    static bool Rated();
    // Opens the store page through the address opener, then marks the game rated.
    static void OpenUrl();

    void OnPointerClick() override { OpenUrl(); }

private:
    static void SetRated(bool rated);
};

}  // namespace game
