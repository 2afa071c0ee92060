// The game scene's interface manager: how the scene's other objects find the gameplay panel,
// and the result sequence after a game. While enabled it listens to the level manager's
// GameResulted; for each finished game it counts the game, keeps the best score, asks for an
// interstitial where one is due and shows the matching result panel after a pause. A won level
// then loads the next one by itself. Its static Instance is set when it is created and never
// cleared (it reads null once the manager is gone).
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace game {
class GamePlayPanel;
}

namespace Game {

class DailyQuizCompletePanel;
class GameOverPanel;
class LevelCompletePanel;

class UIManager : public engine::Component {
public:
    // Pauses of the result sequence, in game seconds.
    static constexpr float LOST_AD_DELAY = 0.1f;
    static constexpr float LOST_PANEL_DELAY = 1.0f;
    static constexpr float WON_PANEL_DELAY = 1.5f;
    static constexpr float NEXT_LEVEL_DELAY = 2.0f;

    static UIManager* Instance() { return _instance.Get(); }

    // Authored: the scene's gameplay panel and the three result panels.
    game::GamePlayPanel* GamePlayPanel() const;
    void SetGamePlayPanel(game::GamePlayPanel* panel);
    void SetGameOverPanel(Game::GameOverPanel* panel);
    void SetLevelCompletePanel(Game::LevelCompletePanel* panel);
    void SetDailyQuizCompletePanel(Game::DailyQuizCompletePanel* panel);
    Game::GameOverPanel* GameOverPanel() const;
    Game::LevelCompletePanel* LevelCompletePanel() const;
    Game::DailyQuizCompletePanel* DailyQuizCompletePanel() const;

    // Whether the game that ended last in this scene raised the best score.
    bool NewBestScore() const { return _newBestScore; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void GameManagerOnGameResulted(bool success);
    engine::Routine OnLevelResultedEnumerator(bool success);

private:
    // Every finished game counts, won or lost; the best score is the most words of one game.
    void RecordFinishedGame();
    // Asks the ads manager, when there is one, for an interstitial after a finished game.
    void AskForInterstitial();

    static inline engine::Ref<UIManager> _instance;
    engine::Ref<game::GamePlayPanel> _gamePlayPanel;
    engine::Ref<Game::GameOverPanel> _gameOverPanel;
    engine::Ref<Game::LevelCompletePanel> _levelCompletePanel;
    engine::Ref<Game::DailyQuizCompletePanel> _dailyQuizCompletePanel;
    bool _newBestScore = false;
};

}  // namespace Game
