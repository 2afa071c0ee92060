#include "game/progress/Splash.h"

#include "engine/audio/ClipLibrary.h"

#include "game/progress/GameManager.h"
#include "game/progress/SceneNames.h"

namespace game {

void Splash::Start() { StartCoroutine(LoadMenu()); }

void Splash::Update() {
    if (_done < _ahead.size()) {
        if (!_ahead[_done]()) ++_done;
        return;
    }
    engine::ClipLibrary::MakeOneAhead();
}

engine::Routine Splash::LoadMenu() {
    co_await engine::Seconds(WAIT_SECONDS);
    MyGame::GameManager::LoadScene(SceneNames::MAIN_MENU, true, LOADING_SCREEN_SPEED);
}

}  // namespace game
