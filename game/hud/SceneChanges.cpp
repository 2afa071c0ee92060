#include "game/hud/SceneChanges.h"

#include "engine/core/Engine.h"
#include "game/progress/GameManager.h"

namespace Game {

// Until the game manager loads scenes itself: straight in, without the loading screen.
void LoadGame(const MyGame::LoadGameData& request, bool showLoading, float loadingScreenSpeed) {
    MyGame::GameManager::SetLoadGameData(request);
    LoadScene("Main", showLoading, loadingScreenSpeed);
}

void LoadScene(const std::string& sceneName, bool, float) {
    engine::Engine& e = engine::Engine::Current();
    if (e.HasScene(sceneName)) e.LoadScene(sceneName);
}

void AskForInterstitial() {}

}  // namespace Game
