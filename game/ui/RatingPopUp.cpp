#include "game/ui/RatingPopUp.h"

#include <limits>

#include "engine/storage/PrefStore.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefKeys.h"
#include "game/ui/RatingButton.h"

namespace game {

int RatingPopUp::NEXT_MIN_COUNT() {
    return engine::PlayerPrefs::GetInt(PrefKeys::RATING_NEXT_MIN_COUNT, MIN_GAME_COUNT_AT_START);
}

void RatingPopUp::SetNEXT_MIN_COUNT(int value) { engine::PlayerPrefs::SetInt(PrefKeys::RATING_NEXT_MIN_COUNT, value); }

bool RatingPopUp::Available() {
    if (RatingButton::Rated()) return false;
    return NEXT_MIN_COUNT() < MyGame::GameManager::TOTAL_GAME_COUNT();
}

bool RatingPopUp::Leaving() const {
    return CurrentShowState() == ShowState::HideAnimation;
}

void RatingPopUp::OnClickRate() {
    if (Leaving()) return;
    RatingButton::OpenUrl();
    Hide(true);
}

void RatingPopUp::OnClickLater() {
    if (Leaving()) return;
    // Saturated as the game count itself is: near the largest int the bar stays there, never
    // wrapping round to a negative bar that would offer the pop-up after every game.
    const int played = MyGame::GameManager::TOTAL_GAME_COUNT();
    constexpr int MAX = std::numeric_limits<int>::max();
    SetNEXT_MIN_COUNT(played > MAX - MIN_GAME_COUNT_AFTER_LATER ? MAX : played + MIN_GAME_COUNT_AFTER_LATER);
    Hide(true);
}

}  // namespace game
