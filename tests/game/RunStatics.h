// What a run of the game leaves behind in the game's statics (event handlers, the pending game
// request), cleared so the next test starts from nothing. Every test ends with them cleared (the
// listener in StaticsListener.cpp); a test that plays several games clears them between games.
#pragma once

#include "game/ads/AdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/common/AudioManager.h"
#include "game/settings/Settings.h"

namespace game_tests {

inline void ResetRunStatics() {
    game::LevelManager::ResetForTests();
    MyGame::GameManager::ResetForTests();
    game::ResourceManager::ResetForTests();
    game::AudioManager::ResetForTests();
    game::AdsManager::ResetForTests();
    game::PlatformAds::ResetForTests();
    game::ApplovinController::ResetForTests();
    game::StandInAdNetwork::SetMode(game::StandInAdNetwork::Mode::Ready);
    game::Settings::ResetForTests();
}

// Clears them when it goes out of scope, after the harness declared below it.
struct RunStatics {
    RunStatics() = default;
    RunStatics(const RunStatics&) = delete;
    RunStatics& operator=(const RunStatics&) = delete;
    ~RunStatics() { ResetRunStatics(); }
};

}  // namespace game_tests
