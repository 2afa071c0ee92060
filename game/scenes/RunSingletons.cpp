#include "game/scenes/RunSingletons.h"

#include "engine/core/Engine.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/SaveProblemNoticeBuilder.h"
#include "game/scenes/SharedPanels.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ScreenShotManager.h"

namespace game {

void BuildRunSingletons(engine::Engine& e, int coinRewardForWord) {
    e.CreateGameObject("GameManager")->AddComponent<MyGame::GameManager>();
    e.CreateGameObject("ResourceManager")->AddComponent<ResourceManager>()->SetCoinRewardForWord(coinRewardForWord);
    e.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    e.CreateGameObject("ScreenShotManager")->AddComponent<ScreenShotManager>();
    BuildSharedPanels(e);
    BuildSaveProblemNotice(e);
}

}  // namespace game
