// Which kind of game a request asks for.
#pragma once

namespace MyGame {

enum class GameLevelType : int {
    Level = 0,           // a category's next level, or a random game for the empty id
    DailyChallenge = 1,  // ten random words from the unlocked categories
};

}  // namespace MyGame
