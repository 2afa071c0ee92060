#include "game/progress/GameManager.h"

#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"

namespace MyGame {

using game::PrefManager;
namespace PrefKeys = game::PrefKeys;

int GameManager::BEST_SCORE() { return PrefManager::GetInt(PrefKeys::BEST_SCORE, 0); }

void GameManager::SetBEST_SCORE(int value) {
    if (value <= BEST_SCORE()) return;
    PrefManager::SetInt(PrefKeys::BEST_SCORE, value);
    TopScoreChanged.Raise(value);
}

int GameManager::TOTAL_GAME_COUNT() { return PrefManager::GetInt(PrefKeys::TOTAL_GAME_COUNT, 0); }
void GameManager::SetTOTAL_GAME_COUNT(int value) { PrefManager::SetInt(PrefKeys::TOTAL_GAME_COUNT, value); }

void GameManager::ResetForTests() {
    _loadGameData = {};
    TopScoreChanged.Clear();
}

}  // namespace MyGame
