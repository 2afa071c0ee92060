/*
 * Polls the level every frame and shows the label only while a game is being played. The first
 * found letter or completed word stores the flag that Due reads and destroys the hint's own
 * object.
 */
#include "game/hud/FirstGameHint.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/progress/Verbose.h"

namespace game {

bool FirstGameHint::Due() { return PrefManager::GetInt(PrefKeys::FIRST_GAME_HINT_DONE, 0) == 0; }

void FirstGameHint::Update() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // The word count also ends the hint when no letters of the current word are found yet.
    if (!level->ElapsedLetters().empty() || level->WordCompleteCount() > 0) {
        PrefManager::SetInt(PrefKeys::FIRST_GAME_HINT_DONE, 1);
        Verbose::Line("First-game hint done");
        engine::Destroy(&GetGameObject());
        return;
    }
    // Only over a game under way: not before the play button, nor over the result.
    engine::GameObject* label = _label.Get();
    const bool shown = level->CurrentState() == LevelManager::State::Playing;
    if (label && label->ActiveSelf() != shown) label->SetActive(shown);
}

}  // namespace game
