// The request for a game, handed from the menu or the result panels to the game scene.
#pragma once

#include <string>

#include "game/progress/GameContinueType.h"
#include "game/progress/GameLevelType.h"

namespace MyGame {

struct LoadGameData {
    MyGame::GameContinueType GameContinueType = MyGame::GameContinueType::New;
    MyGame::GameLevelType GameLevelType = MyGame::GameLevelType::Level;
    int Score = 0;   // carried along; nothing reads it
    std::string id;  // the category's name; empty for a random game and the daily quiz

    bool operator==(const LoadGameData&) const = default;
};

}  // namespace MyGame
