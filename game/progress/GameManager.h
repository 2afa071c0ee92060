// The game manager: the singleton that holds the request of the game to load for the whole run
// and the two stored counters, the best score and the number of games played.
#pragma once

#include "engine/core/Event.h"
#include "game/progress/LoadGameData.h"
#include "game/progress/Singleton.h"

namespace MyGame {

class GameManager : public game::Singleton<GameManager> {
public:
    // Raised with the new best score when BEST_SCORE rises.
    static inline engine::Event<int> TopScoreChanged;

    // The request of the game to load; before any is made: New, Level, score 0, the empty id.
    static const MyGame::LoadGameData& LoadGameData() { return _loadGameData; }
    static void SetLoadGameData(MyGame::LoadGameData data) { _loadGameData = std::move(data); }

    static int BEST_SCORE();
    // Stores `value` and raises TopScoreChanged only when it beats the stored best score.
    static void SetBEST_SCORE(int value);
    static int TOTAL_GAME_COUNT();
    static void SetTOTAL_GAME_COUNT(int value);

    // Tests: back to the state of a fresh run (default request, no TopScoreChanged handler).
    static void ResetForTests();

private:
    static inline MyGame::LoadGameData _loadGameData;
};

}  // namespace MyGame
