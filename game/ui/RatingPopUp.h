// Asks the player to rate the game once they have played a few games: offered when more games
// than NEXT_MIN_COUNT were played and the game is not rated yet. "Later" moves the bar 50 games
// on; "Rate" opens the store page and the pop-up is never offered again.
#pragma once

#include "game/ui/ShowHidable.h"

namespace game {

class RatingPopUp : public ShowHidable {
public:
    static constexpr int MIN_GAME_COUNT_AT_START = 5;
    static constexpr int MIN_GAME_COUNT_AFTER_LATER = 50;

    static bool Available();

    // Button handlers; a tap on a pop-up already on its way out is ignored.
    void OnClickRate();
    void OnClickLater();

private:
    static int NEXT_MIN_COUNT();
    static void SetNEXT_MIN_COUNT(int value);
    bool Leaving() const;
};

}  // namespace game
