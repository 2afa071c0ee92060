// Runs one game in the game scene: reads the game request, chooses the words and the camera
// speed, presents each word through the gameplay panel, hands the needed letters to the field
// and judges every tile click. A wrong letter or a blank tile loses; the last word wins. At the
// end it records progress, stops the camera and raises GameResulted. Pays nothing itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routines/Routine.h"
#include "game/progress/GameContinueType.h"
#include "game/progress/GameLevelType.h"
#include "game/settings/Settings.h"

namespace game {

class CameraController;
class GamePlayPanel;
class LetterTile;
class Tile;
class TilesGenerator;

class LevelManager : public engine::Component {
public:
    enum class State { None = 0, Playing = 1, Over = 2 };

    static constexpr int DAILY_QUIZ_WORD_COUNT = 10;
    // The words of levels below this come from the shortest of the pool, and the camera keeps
    // its slowest speed.
    static constexpr int FIRST_FULL_LEVEL = 5;
    // The level from which the camera travels at its fastest.
    static constexpr int TOP_SPEED_LEVEL = 30;
    static constexpr float NEXT_WORD_DELAY = 0.8f;
    // A relaxed pace's share of a level's camera speed (the daily quiz keeps its own).
    static constexpr float RELAXED_PACE = 0.75f;

    // The scene's level manager; reads null once it is gone (it is never cleared otherwise).
    static LevelManager* Instance() { return _instance.Get(); }
    // True for a won game, false for a lost one.
    static inline engine::Event<bool> GameResulted;

    // --- authored (set before Awake, as content would be)
    void SetTileGenerator(TilesGenerator* generator);
    void SetCameraController(CameraController* controller);
    void SetTileSuccessEffect(engine::TemplateRef effect) { _tileSuccessEffect = std::move(effect); }
    void SetTileFailEffect(engine::TemplateRef effect) { _tileFailEffect = std::move(effect); }
    // x: camera speed of levels 1 to 4; y: from level 30 on (world units per second).
    void SetMinAndMaxSpeed(engine::Vector2 speeds) { _minAndMaxSpeed = speeds; }
    engine::Vector2 MinAndMaxSpeed() const { return _minAndMaxSpeed; }
    void DescribeFields(engine::FieldWriter& w) const override { w.Add("minAndMaxSpeed", _minAndMaxSpeed); }
    TilesGenerator* TileGenerator() const;
    CameraController* GetCameraController() const;

    // --- state
    State CurrentState() const { return _currentState; }
    // The game's words in play order, upper-cased.
    const std::vector<std::string>& LevelWords() const { return _levelWords; }
    // The letters of the current word found so far.
    const std::string& ElapsedLetters() const { return _elapsedLetters; }
    int WordCompleteCount() const { return _wordCompleteCount; }
    int Level() const { return _level; }
    const std::string& Id() const { return _id; }
    MyGame::GameContinueType GameContinueType() const { return _gameContinueType; }
    MyGame::GameLevelType GameLevelType() const { return _gameLevelType; }

    // The word being spelled; null once every word is complete.
    const std::string* TargetWord() const;
    // The next letter of the target word; the digit 0 (which no tile bears) when the letters
    // found already cover the word, or when there is no word.
    char16_t TargetLetter() const;
    // Words completed over the game's words.
    float Progress() const;
    // The panel of the scene's interface manager; null when the scene has none.
    game::GamePlayPanel* GamePlayPanel() const;

    // --- operations
    // Starts a game that has not started; ignored otherwise.
    void StartTheGame();
    engine::Routine ShowNextWord(std::string word, bool firstTime);
    void TileGeneratorOnTileClicked(Tile* tile);
    void FoundLetterRight(LetterTile* tile);
    engine::Routine FoundLetterRightEnumerator(LetterTile* tile);
    void FoundLetterWrong(LetterTile* tile);
    void FoundEmptyTileWrong(Tile* tile);
    void OverTheGame(bool success);

    // N words drawn at random without repetition (N per GetWordCountForLevel, at most the pool);
    // below level 5 only from the 2N shortest words, equal lengths in pool order.
    static std::vector<std::string> GetWordsForLevel(int lvl, const std::vector<std::string>& words);
    // The same draw into `out`, reusing its room and `working` as scratch.
    static void GetWordsForLevel(int lvl, const std::vector<std::string>& words, std::vector<int>& working,
                                 std::vector<std::string>& out);
    // 4 below level 5; then 5-6, 8-9, 11-12, 14-15 for the bands from 5, 10, 20 and 40; 17 from 60.
    static int GetWordCountForLevel(int lvl);
    float GetSpeedForLevel(int lvl) const;
    // The camera speed of this game: the level's, slowed for a relaxed pace; none for the quiz.
    void ApplyCameraSpeed();
    void SettingsOnChanged(Settings::Option option);
    static int GetWordCountForDailyQuiz() { return DAILY_QUIZ_WORD_COUNT; }

    LevelManager();
    ~LevelManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Tests: drops every GameResulted handler, so none outlives its test's objects.
    static void ResetForTests() { GameResulted.Clear(); }

private:
    void SpawnEffect(const engine::TemplateRef& effect, const Tile& tile);
    void SetTargetLetters(std::string_view letters);

    static inline engine::Ref<LevelManager> _instance;

    engine::Ref<TilesGenerator> _tileGenerator;
    engine::Ref<CameraController> _cameraController;
    engine::TemplateRef _tileSuccessEffect;
    engine::TemplateRef _tileFailEffect;
    engine::Vector2 _minAndMaxSpeed;  // from the content, set by the scene that builds it

    State _currentState = State::None;
    std::vector<std::string> _levelWords;  // placeholders until Awake
    std::string _elapsedLetters;
    int _wordCompleteCount = 0;
    int _level = 1;
    std::string _id;
    MyGame::GameContinueType _gameContinueType = MyGame::GameContinueType::New;
    MyGame::GameLevelType _gameLevelType = MyGame::GameLevelType::Level;
};

}  // namespace game
