// The game manager: every change of scene goes through it (behind the shared loading screen when
// asked), it holds the request of the game to load for the whole run, keeps the daily reward's
// bookkeeping and the two stored counters, the best score and the number of games played.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/progress/LoadGameData.h"
#include "game/progress/Singleton.h"

namespace MyGame {

class GameManager : public game::Singleton<GameManager> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    // Raised with the new best score when BEST_SCORE rises.
    static inline engine::Event<int> TopScoreChanged;

    // Loads `sceneName` in place of the current scene: behind the loading panel when
    // `showLoading` and the panel exists (the panel's speed set to `loadingScreenSpeed`),
    // otherwise from the next frame on.
    static void LoadScene(const std::string& sceneName, bool showLoading = false, float loadingScreenSpeed = 1.0f);
    // Hands `data` to the game scene, then loads "Main" as LoadScene does.
    static void LoadGame(const MyGame::LoadGameData& data, bool showLoading = false, float loadingScreenSpeed = 1.0f);

    // At least one whole 24-hour period has passed since the daily reward was last collected.
    static bool HasPendingDailyReward();
    // The waiting reward's amount, drawn from the authored amounts and stored the first time it
    // is asked for; -1 when none is pending.
    static int PendingRewardValue();
    static void SetPendingRewardValue(int value);
    // Pays the pending reward (twice over when `doubled`) and starts the next 24 hours; false
    // and nothing changed when none is pending.
    static bool GetReward(bool doubled);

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

protected:
    void OnInit() override;

private:
    static int64_t LastRewardTime();
    static void SetLastRewardTime(int64_t ticks);

    static inline MyGame::LoadGameData _loadGameData;
};

}  // namespace MyGame
