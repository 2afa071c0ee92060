// How a requested game starts.
#pragma once

namespace MyGame {

enum class GameContinueType : int {
    New = 0,       // as soon as the game scene is ready
    Continue = 1,  // the next level: waits for the player's tap on play
};

}  // namespace MyGame
