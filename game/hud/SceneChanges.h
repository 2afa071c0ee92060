// How the result flow leaves the game scene and asks for an interstitial. Kept in one place so
// the panels and the manager say what they want, not how scenes are swapped.
#pragma once

#include <string>

#include "game/progress/LoadGameData.h"

namespace Game {

constexpr const char* MAIN_MENU_SCENE = "MainMenu";

void LoadGame(const MyGame::LoadGameData& request, bool showLoading, float loadingScreenSpeed);
void LoadScene(const std::string& sceneName, bool showLoading, float loadingScreenSpeed);
// Asks the ads manager, when there is one, for an interstitial after a finished game.
void AskForInterstitial();

}  // namespace Game
