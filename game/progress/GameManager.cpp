#include "game/progress/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/content/GameSettings.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"
#include "game/progress/Verbose.h"
#include "game/ui/SharedUIManager.h"

namespace MyGame {

using game::PrefManager;
namespace PrefKeys = game::PrefKeys;

void GameManager::OnInit() {
    Singleton::OnInit();
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void GameManager::LoadScene(const std::string& sceneName, bool showLoading, float loadingScreenSpeed) {
    engine::Engine& engine = engine::Engine::Current();
    game::LoadingPanel* loading = game::SharedUIManager::LoadingPanel();
    // A panel still on screen from the last load (hiding, say) cannot be shown again; the scene
    // then loads at once rather than not at all.
    if (showLoading && loading && !loading->Showing()) {
        loading->SetSpeed(loadingScreenSpeed);
        engine::Ref<game::LoadingPanel> panel = loading;
        loading->Show(true, [sceneName, panel] {
            game::Verbose::Line("Scene \"", sceneName, "\" loads behind the loading screen");
            engine::Engine::Current().LoadScene(sceneName);
            if (game::LoadingPanel* p = panel.Get()) p->Hide(true);
        });
        return;
    }
    game::Verbose::Line("Scene \"", sceneName, "\" loads");
    engine.LoadScene(sceneName);
}

void GameManager::LoadGame(const MyGame::LoadGameData& data, bool showLoading, float loadingScreenSpeed) {
    SetLoadGameData(data);
    LoadScene(game::SceneNames::MAIN, showLoading, loadingScreenSpeed);
}

int64_t GameManager::LastRewardTime() { return PrefManager::GetDateTicks(PrefKeys::LAST_REWARD_TIME, 0); }
void GameManager::SetLastRewardTime(int64_t ticks) { PrefManager::SetDateTicks(PrefKeys::LAST_REWARD_TIME, ticks); }

bool GameManager::HasPendingDailyReward() {
    const int64_t elapsed = PrefManager::NowTicks() - LastRewardTime();
    return elapsed / engine::TICKS_PER_DAY > 0;
}

int GameManager::PendingRewardValue() {
    for (;;) {
        if (!HasPendingDailyReward()) return -1;
        const int stored = PrefManager::GetInt(PrefKeys::PENDING_REWARD_VALUE, -1);
        if (stored > 0) {
            game::Verbose::Line("Daily reward waiting: ", stored, " coins");
            return stored;
        }
        const std::vector<int>& rewards = game::GameSettings::Default()->DailyRewardSetting().rewards;
        if (rewards.empty()) throw std::out_of_range("GameSettings: the daily reward has no amounts to draw from");
        // Drawing again until an amount above 0 comes up would never end without one.
        if (std::none_of(rewards.begin(), rewards.end(), [](int r) { return r > 0; }))
            throw std::out_of_range("GameSettings: the daily reward has no amount above 0");
        const int drawn = rewards[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rewards.size())))];
        game::Verbose::Line("Daily reward drawn: ", drawn, " coins");
        SetPendingRewardValue(drawn);
    }
}

void GameManager::SetPendingRewardValue(int value) { PrefManager::SetInt(PrefKeys::PENDING_REWARD_VALUE, value); }

bool GameManager::GetReward(bool doubled) {
    if (!HasPendingDailyReward()) return false;
    const int64_t amount = static_cast<int64_t>(PendingRewardValue()) * (doubled ? 2 : 1);
    game::ResourceManager::AddCoins(static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max())));
    SetPendingRewardValue(-1);
    SetLastRewardTime(PrefManager::NowTicks());
    return true;
}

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
