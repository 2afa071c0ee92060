#include "game/hud/UIManager.h"

#include <limits>

#include "game/ads/AdsManager.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/LevelCompletePanel.h"
#include "game/progress/GameManager.h"

namespace Game {

game::GamePlayPanel* UIManager::GamePlayPanel() const { return _gamePlayPanel.Get(); }
void UIManager::SetGamePlayPanel(game::GamePlayPanel* panel) { _gamePlayPanel = panel; }
void UIManager::SetGameOverPanel(Game::GameOverPanel* panel) { _gameOverPanel = panel; }
void UIManager::SetLevelCompletePanel(Game::LevelCompletePanel* panel) { _levelCompletePanel = panel; }
void UIManager::SetDailyQuizCompletePanel(Game::DailyQuizCompletePanel* panel) { _dailyQuizCompletePanel = panel; }
Game::GameOverPanel* UIManager::GameOverPanel() const { return _gameOverPanel.Get(); }
Game::LevelCompletePanel* UIManager::LevelCompletePanel() const { return _levelCompletePanel.Get(); }
Game::DailyQuizCompletePanel* UIManager::DailyQuizCompletePanel() const { return _dailyQuizCompletePanel.Get(); }

void UIManager::Awake() { _instance = this; }

void UIManager::OnEnable() { game::LevelManager::GameResulted.Add(this, &UIManager::GameManagerOnGameResulted); }

void UIManager::OnDisable() { game::LevelManager::GameResulted.Remove(this, &UIManager::GameManagerOnGameResulted); }

void UIManager::GameManagerOnGameResulted(bool success) {
    RecordFinishedGame();
    StartCoroutine(OnLevelResultedEnumerator(success));
}

void UIManager::RecordFinishedGame() {
    const int played = MyGame::GameManager::TOTAL_GAME_COUNT();
    // A damaged store may hold the largest int already; the count stays there.
    if (played < std::numeric_limits<int>::max()) MyGame::GameManager::SetTOTAL_GAME_COUNT(played + 1);
    const game::LevelManager* level = game::LevelManager::Instance();
    const int words = level ? level->WordCompleteCount() : 0;
    _newBestScore = words > MyGame::GameManager::BEST_SCORE();
    MyGame::GameManager::SetBEST_SCORE(words);
}

void UIManager::AskForInterstitial() {
    if (game::AdsManager* ads = game::AdsManager::Instance()) ads->ShowNormalAd(true);
}

engine::Routine UIManager::OnLevelResultedEnumerator(bool success) {
    if (!success) {
        co_await engine::Seconds(LOST_AD_DELAY);
        AskForInterstitial();
        co_await engine::Seconds(LOST_PANEL_DELAY);
        if (Game::GameOverPanel* panel = _gameOverPanel.Get()) panel->Show(true);
        co_return;
    }
    const game::LevelManager* level = game::LevelManager::Instance();
    if (!level) co_return;
    if (level->GameLevelType() == MyGame::GameLevelType::DailyChallenge) {
        co_await engine::Seconds(WON_PANEL_DELAY);
        if (Game::DailyQuizCompletePanel* panel = _dailyQuizCompletePanel.Get()) panel->Show(true);
        co_return;
    }
    MyGame::LoadGameData next;
    next.GameContinueType = MyGame::GameContinueType::Continue;
    next.GameLevelType = MyGame::GameLevelType::Level;
    next.Score = 0;
    next.id = level->Id();
    AskForInterstitial();
    co_await engine::Seconds(WON_PANEL_DELAY);
    if (Game::LevelCompletePanel* panel = _levelCompletePanel.Get()) panel->Show(true);
    co_await engine::Seconds(NEXT_LEVEL_DELAY);
    MyGame::GameManager::LoadGame(next, true, 1.0f);
}

}  // namespace Game
