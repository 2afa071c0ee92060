#include "game/gameplay/LevelManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/PlayGlyphs.h"
#include "game/hud/UIManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/Verbose.h"
#include "game/records/Statistics.h"
#include "game/common/Extensions.h"
#include "game/settings/HapticFeedback.h"
#include "game/settings/HighContrastLook.h"

namespace game {

namespace {

constexpr char16_t NO_LETTER = u'0';

// Content words are A to Z in either case.
void UpperCase(std::vector<std::string>& words) {
    for (std::string& w : words)
        for (char& c : w)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// The lists of the last game, kept: the next game's scene load fills them again in the room they
// already have instead of asking the heap.
struct WordRoom {
    std::vector<std::string> pool, levelWords;
    std::vector<int> working;
};

WordRoom& Room() {
    static WordRoom room;
    return room;
}

// `count` of the words at the positions in `working`, without repeats, drawn as
// Extensions::GetRandom draws them. Consumes `working`.
void DrawWords(const std::vector<std::string>& words, std::vector<int>& working, int count,
               std::vector<std::string>& out) {
    const size_t n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(working.size())));
    out.resize(n);
    auto last = working.end();
    for (size_t k = 0; k < n; ++k) out[k].assign(words[static_cast<size_t>(TakeRandom(working.begin(), last))]);
    working.erase(last, working.end());
}

void AllPositions(size_t size, std::vector<int>& working) {
    working.resize(size);
    for (size_t i = 0; i < size; ++i) working[i] = static_cast<int>(i);
}

}  // namespace

void LevelManager::SetTileGenerator(TilesGenerator* generator) { _tileGenerator = generator; }
void LevelManager::SetCameraController(CameraController* controller) { _cameraController = controller; }
TilesGenerator* LevelManager::TileGenerator() const { return _tileGenerator.Get(); }
CameraController* LevelManager::GetCameraController() const { return _cameraController.Get(); }

const std::string* LevelManager::TargetWord() const {
    if (_wordCompleteCount < 0 || static_cast<size_t>(_wordCompleteCount) >= _levelWords.size()) return nullptr;
    return &_levelWords[static_cast<size_t>(_wordCompleteCount)];
}

char16_t LevelManager::TargetLetter() const {
    const std::string* word = TargetWord();
    if (!word || _elapsedLetters.size() >= word->size()) return NO_LETTER;
    return static_cast<char16_t>(static_cast<unsigned char>((*word)[_elapsedLetters.size()]));
}

float LevelManager::Progress() const {
    if (_levelWords.empty()) return 0.0f;
    return static_cast<float>(_wordCompleteCount) / static_cast<float>(_levelWords.size());
}

game::GamePlayPanel* LevelManager::GamePlayPanel() const {
    const Game::UIManager* ui = Game::UIManager::Instance();
    return ui ? ui->GamePlayPanel() : nullptr;
}

LevelManager::LevelManager() {
    _levelWords.swap(Room().levelWords);
    _levelWords.resize(2);
    _levelWords[0].assign("WORD");
    _levelWords[1].assign("GAME");
}

LevelManager::~LevelManager() { Room().levelWords.swap(_levelWords); }

void LevelManager::Awake() {
    _instance = this;
    if (CameraController* camera = _cameraController.Get()) camera->SetActive(false);
    if (TilesGenerator* generator = _tileGenerator.Get()) {
        generator->SetTargetLetters(u"");
        generator->TileClicked.Add(this, &LevelManager::TileGeneratorOnTileClicked);
    }

    const MyGame::LoadGameData& request = MyGame::GameManager::LoadGameData();
    _id = request.id;
    _level = ResourceManager::GetLevelForId(_id);
    _gameContinueType = request.GameContinueType;
    _gameLevelType = request.GameLevelType;
    Verbose::Line("Game request: ", _gameContinueType == MyGame::GameContinueType::New ? "New" : "Continue", ", ",
                  _gameLevelType == MyGame::GameLevelType::Level ? "Level" : "DailyChallenge", ", level ", _level,
                  ", id \"", _id, "\"");

    WordRoom& room = Room();
    const std::vector<std::string>& words = room.pool;
    ResourceManager::GetWords(_id, room.pool);
    if (_gameLevelType == MyGame::GameLevelType::DailyChallenge) {
        // A pool smaller than the quiz plays all of it rather than failing the draw.
        const int count = std::min(GetWordCountForDailyQuiz(), static_cast<int>(words.size()));
        AllPositions(words.size(), room.working);
        DrawWords(words, room.working, count, _levelWords);
    } else {
        GetWordsForLevel(_level, words, room.working, _levelWords);
        ApplyCameraSpeed();
    }
    Settings::Changed.Add(this, &LevelManager::SettingsOnChanged);
    UpperCase(_levelWords);
    // While the scene is still being built, so that play rasterizes no text.
    if (const game::GamePlayPanel* panel = GamePlayPanel())
        if (const auto* glyphs = panel->GetComponent<PlayGlyphs>()) glyphs->WarmUp(_levelWords);
}

void LevelManager::Start() {
    if (_gameContinueType == MyGame::GameContinueType::New) StartTheGame();
}

void LevelManager::Update() {
    if (GetGameObject().GetEngine().Input().GetKeyDown(engine::Key::P)) StartTheGame();
}

void LevelManager::OnDestroy() {
    Settings::Changed.Remove(this, &LevelManager::SettingsOnChanged);
    if (TilesGenerator* generator = _tileGenerator.Get())
        generator->TileClicked.Remove(this, &LevelManager::TileGeneratorOnTileClicked);
}

void LevelManager::StartTheGame() {
    if (_currentState != State::None) return;
    _currentState = State::Playing;
    const std::string* word = TargetWord();
    StartCoroutine(ShowNextWord(word ? *word : std::string(), _wordCompleteCount == 0));
}

engine::Routine LevelManager::ShowNextWord(std::string word, bool firstTime) {
    _elapsedLetters.clear();
    if (game::GamePlayPanel* panel = GamePlayPanel()) co_await panel->ShowTargetWord(word, firstTime);
    // A tap during the presentation may already have lost the game: the field stays still then.
    if (_currentState != State::Playing) co_return;
    SetTargetLetters(word);
    if (CameraController* camera = _cameraController.Get()) camera->SetActive(true);
}

void LevelManager::TileGeneratorOnTileClicked(Tile* tile) {
    if (_currentState != State::Playing || !tile) return;
    auto* letterTile = dynamic_cast<LetterTile*>(tile);
    const bool right = letterTile && letterTile->Letter() == TargetLetter();
    if (!letterTile) FoundEmptyTileWrong(tile);
    else if (right) StartCoroutine(FoundLetterRightEnumerator(letterTile));
    else FoundLetterWrong(letterTile);
    tile->SetPressed(true);
    // After pressing, so the mark keeps its full strength over the faded tile.
    if (!right && Settings::HighContrast()) HighContrastLook::MarkWrongTile(*tile);
}

void LevelManager::ApplyCameraSpeed() {
    if (_gameLevelType != MyGame::GameLevelType::Level) return;
    CameraController* camera = _cameraController.Get();
    if (!camera) return;
    const float speed = GetSpeedForLevel(_level);
    camera->SetSpeed(Settings::RelaxedPace() ? speed * RELAXED_PACE : speed);
}

void LevelManager::SettingsOnChanged(Settings::Option option) {
    if (option == Settings::Option::RelaxedPace) ApplyCameraSpeed();
}

void LevelManager::FoundLetterRight(LetterTile* tile) { StartCoroutine(FoundLetterRightEnumerator(tile)); }

engine::Routine LevelManager::FoundLetterRightEnumerator(LetterTile* tile) {
    SpawnEffect(_tileSuccessEffect, *tile);
    HapticFeedback::RightLetter();
    _elapsedLetters += static_cast<char>(tile->Letter());
    // The level's words stay as they are for the whole game, so a view of one is safe to keep.
    const std::string* word = TargetWord();
    const std::string_view target = word ? std::string_view(*word) : std::string_view();
    SetTargetLetters(_elapsedLetters.size() < target.size() ? target.substr(_elapsedLetters.size()) : std::string_view());
    const bool correct = _elapsedLetters == target;
    engine::Log::Info("Elapsed:", _elapsedLetters, " Target:", target, " correct:", correct ? "True" : "False",
                      " Elapsed Length:", _elapsedLetters.size(), "  Length:", target.size());
    if (correct) {
        ++_wordCompleteCount;
        if (TilesGenerator* generator = _tileGenerator.Get()) {
            const engine::RecycledVector<engine::Ref<Group>> groups(generator->Tiles().begin(), generator->Tiles().end());
            for (const auto& group : groups)
                if (group) group->Break(false);
        }
        if (static_cast<size_t>(_wordCompleteCount) == _levelWords.size()) OverTheGame(true);
    }
    if (game::GamePlayPanel* panel = GamePlayPanel()) co_await panel->FoundLetterRight(tile, correct);

    if (!correct || static_cast<size_t>(_wordCompleteCount) >= _levelWords.size()) co_return;
    co_await engine::Seconds(NEXT_WORD_DELAY);
    // A wrong tap while the word was celebrated ends the game; no next word follows it.
    if (_currentState != State::Playing) co_return;
    co_await ShowNextWord(*TargetWord(), false);
}

void LevelManager::FoundLetterWrong(LetterTile* tile) {
    if (game::GamePlayPanel* panel = GamePlayPanel()) StartCoroutine(panel->FoundLetterWrong(tile));
    SpawnEffect(_tileFailEffect, *tile);
    OverTheGame(false);
}

void LevelManager::FoundEmptyTileWrong(Tile* tile) {
    if (game::GamePlayPanel* panel = GamePlayPanel()) StartCoroutine(panel->FoundEmptyTileWrong(tile));
    SpawnEffect(_tileFailEffect, *tile);
    OverTheGame(false);
}

void LevelManager::OverTheGame(bool success) {
    if (success) {
        if (_gameLevelType == MyGame::GameLevelType::DailyChallenge) ResourceManager::CompleteDailyQuiz();
        else ResourceManager::CompleteLevelForId(_id);
    } else {
        HapticFeedback::Loss();
        if (CameraController* camera = _cameraController.Get()) camera->Shake();
    }
    if (CameraController* camera = _cameraController.Get()) camera->SetActive(false);
    _currentState = State::Over;
    Statistics::RecordGame(success, _gameLevelType == MyGame::GameLevelType::DailyChallenge, _wordCompleteCount,
                           engine::Engine::Current().WallClock().NowTicks());
    GameResulted.Raise(success);
}

std::vector<std::string> LevelManager::GetWordsForLevel(int lvl, const std::vector<std::string>& words) {
    std::vector<int> working;
    std::vector<std::string> out;
    GetWordsForLevel(lvl, words, working, out);
    return out;
}

void LevelManager::GetWordsForLevel(int lvl, const std::vector<std::string>& words, std::vector<int>& working,
                                    std::vector<std::string>& out) {
    const int n = GetWordCountForLevel(lvl);
    if (lvl < FIRST_FULL_LEVEL) {
        // The 2N shortest, equal lengths in pool order: one pass per length, up to the longest
        // word, stopping once there are enough (std::stable_sort would take a heap buffer).
        const size_t wanted = std::min(static_cast<size_t>(2 * n), words.size());
        size_t longest = 0;
        for (const std::string& w : words) longest = std::max(longest, w.size());
        working.clear();
        for (size_t length = 0; length <= longest && working.size() < wanted; ++length)
            for (size_t i = 0; i < words.size() && working.size() < wanted; ++i)
                if (words[i].size() == length) working.push_back(static_cast<int>(i));
    } else {
        AllPositions(words.size(), working);
    }
    DrawWords(words, working, n, out);
}

int LevelManager::GetWordCountForLevel(int lvl) {
    if (lvl < 5) return 4;
    if (lvl < 10) return engine::Random::Range(5, 7);
    if (lvl < 20) return engine::Random::Range(8, 10);
    if (lvl < 40) return engine::Random::Range(11, 13);
    if (lvl < 60) return engine::Random::Range(14, 16);
    return 17;
}

float LevelManager::GetSpeedForLevel(int lvl) const {
    if (lvl < FIRST_FULL_LEVEL) return _minAndMaxSpeed.x;
    const float t = std::clamp(static_cast<float>(lvl) / static_cast<float>(TOP_SPEED_LEVEL), 0.0f, 1.0f);
    return _minAndMaxSpeed.x + (_minAndMaxSpeed.y - _minAndMaxSpeed.x) * t;
}

void LevelManager::SpawnEffect(const engine::TemplateRef& effect, const Tile& tile) {
    if (effect) GetGameObject().GetEngine().Instantiate(effect, tile.GetTransform().Position());
}

void LevelManager::SetTargetLetters(std::string_view letters) {
    if (TilesGenerator* generator = _tileGenerator.Get()) generator->SetTargetLetters(letters);
}

}  // namespace game
