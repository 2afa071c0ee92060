/*
 * Runs the word display of a game: a new word is thrown to the centre, typed out, thrown back and
 * blanked, and taps then fill it letter by letter. The sequences are routines built from tweens,
 * whose callbacks change the scene through small helpers that put up with missing parts. Awake
 * first records the authored font sizes and colour, because the settings handlers and later
 * effects start from them. The _wordInPlay flag is false during a presentation and true once it
 * has run to its end, which decides whether the hint may show. A completed word flashes, starts
 * the coin picture and then pays.
 */
#include "game/hud/GamePlayPanel.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/Tile.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/hud/FeedbackWord.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/common/AudioManager.h"
#include "game/common/FormatNumber.h"
#include "game/common/SimpleCoroutine.h"
#include "game/gameplay/FieldSettings.h"
#include "game/settings/HighContrastLook.h"
#include "game/settings/LargeLetters.h"
#include "game/settings/RelaxedMark.h"
#include "game/settings/WordHintLabel.h"

namespace game {
namespace {

constexpr float SHRINK_SPEED = 5.0f;  // the word group's first squeeze, 0.2 s
constexpr float ENTER_SPEED = 5.0f;  // × the enter curve
constexpr float EXIT_SPEED = 7.0f;   // × the exit curve
constexpr float FADE_ALPHA = 0.7f;
constexpr float TYPE_INTERVAL = 0.15f;
constexpr float LETTER_FLIGHT_SPEED = 5.0f;
constexpr float FLASH_SPEED = 6.0f;
constexpr float CURVE_DISTANCE = 100.0f;  // screen pixels
constexpr float MAX_CURVE_POINT = 0.3f;
constexpr int MAX_COINS_DRAWN = 35;  // as many as the menu's reward burst draws at most
// Positions in the colour list given to SetWordGroupSuccessAndFailColor, so that list has to hold
// the success colour first and the fail colour second.
constexpr int SUCCESS_COLOR = 0;
constexpr int FAIL_COLOR = 1;

// Speeds of the function-speed tween that stay put whatever the value.
SimpleCoroutine::SpeedFunction ConstantSpeed(float speed) {
    return [speed](float) { return speed; };
}


engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// A tap during the presentation can lose the game; the presentation then stops where it is
// rather than carry on to "Go!" over the lost word.
bool GameIsOver() {
    // Without a level manager the answer is false, so a presentation still runs to its end.
    const LevelManager* level = LevelManager::Instance();
    return level && level->CurrentState() == LevelManager::State::Over;
}

}  // namespace

void GamePlayPanel::SetWordGroup(engine::RectTransform* group) { _wordGroup = group; }
void GamePlayPanel::SetNormalWordPoint(engine::RectTransform* point) { _normalWordPoint = point; }
void GamePlayPanel::SetCenterWordPoint(engine::RectTransform* point) { _centerWordPoint = point; }
void GamePlayPanel::SetWordFadeBg(engine::UIImage* image) { _wordFadeBg = image; }
void GamePlayPanel::SetTapToPlayBtn(engine::Button* button) { _tapToPlayBtn = button; }
void GamePlayPanel::SetLvlGroup(engine::RectTransform* group) { _lvlGroup = group; }
void GamePlayPanel::SetFeedbackWordPoint(engine::RectTransform* point) { _feedbackWordPoint = point; }
void GamePlayPanel::SetWordGroupSuccessAndFailColor(const std::vector<engine::Color>& colors) {
    _wordGroupSuccessAndFailColor.assign(colors.begin(), colors.end());
}
void GamePlayPanel::SetLevelProgressBar(ScreenEdgeProgressBar* bar) { _levelProgressBar = bar; }
void GamePlayPanel::SetCoinBlastEffect(CoinBlastEffect* effect) { _coinBlastEffect = effect; }
void GamePlayPanel::SetCoinTarget(engine::RectTransform* target) { _coinTarget = target; }

// --- creation

void GamePlayPanel::Awake() {
    if (engine::RectTransform* group = _lvlGroup.Get()) _lvlTxt = group->GetComponentInChildren<engine::Text>(true);
    if (engine::RectTransform* group = _wordGroup.Get()) {
        _wordTxt = group->GetComponentInChildren<engine::Text>(true);
        _wordImg = group->GetComponentInChildren<engine::UIImage>(true);
    }
    // Taken before any effect tints the image. Each presentation returns to this colour, and it
    // also stands in for a success or fail colour that was not supplied.
    if (engine::UIImage* image = _wordImg.Get()) _wordGroupNormalColor = image->GetColor();
    Camera();
    // The sizes are read before FollowLargeLetters can change them. Read afterwards, an enlarged
    // size would count as the normal one and be enlarged again.
    if (engine::Text* t = _wordTxt.Get()) _wordFontSize = t->FontSize();
    if (engine::Text* t = _lvlTxt.Get()) _levelFontSize = t->FontSize();
    _topBar.Add(_lvlGroup.Get());
    // The coin counter is found through the coin target: its parent is taken as the counter, which
    // joins the top bar and supplies the coins label.
    if (engine::RectTransform* target = _coinTarget.Get())
        if (engine::GameObject* parent = target->GetGameObject().Parent()) {
            engine::RectTransform* counter = &engine::RectTransform::Of(*parent);
            _topBar.Add(counter);
            _coinsTxt = counter->GetComponentInChildren<engine::Text>(true);
            if (engine::Text* t = _coinsTxt.Get()) _coinsFontSize = t->FontSize();
        }
    _topBar.Follow(Settings::LeftHanded());
    // Needed only when the option is on, since the labels already have their authored sizes.
    if (Settings::LargeLetters()) FollowLargeLetters();
    // Made while the scene is built, so its text is ready before play.
    if (Settings::RelaxedPace()) FollowRelaxedPace();
    Settings::Changed.Add(this, &GamePlayPanel::SettingsOnChanged);

    if (engine::Button* button = _tapToPlayBtn.Get()) {
        button->onClick.Add(this, &GamePlayPanel::OnClickTapToPlay);
        // A new game starts by itself; only a continued one waits for the player.
        button->GetGameObject().SetActive(MyGame::GameManager::LoadGameData().GameContinueType ==
                                          MyGame::GameContinueType::Continue);
    }
}

void GamePlayPanel::Start() {
    // Only a level game shows its number; other kinds hide the whole group. Without a level
    // manager the group stays as it was authored.
    const LevelManager* level = LevelManager::Instance();
    engine::RectTransform* group = _lvlGroup.Get();
    if (!level || !group) return;
    const bool levelGame = level->GameLevelType() == MyGame::GameLevelType::Level;
    group->GetGameObject().SetActive(levelGame);
    if (!levelGame) return;
    if (engine::Text* text = _lvlTxt.Get()) text->SetText(FormatNumber(LEVEL_FORMAT, level->Level()));
}

// Pairs with the Add in Awake, so that a settings change does not call into a panel that is gone.
void GamePlayPanel::OnDestroy() { Settings::Changed.Remove(this, &GamePlayPanel::SettingsOnChanged); }

// --- the player's settings

void GamePlayPanel::SettingsOnChanged(Settings::Option option) {
    // Reduced motion has no case here because the scale and position helpers read it on each call,
    // so a change takes effect at the next tween step.
    switch (option) {
    case Settings::Option::LeftHanded: _topBar.Follow(Settings::LeftHanded()); break;
    case Settings::Option::LargeLetters: FollowLargeLetters(); break;
    case Settings::Option::RelaxedPace: FollowRelaxedPace(); break;
    case Settings::Option::WordHint: FollowWordHint(); break;
    case Settings::Option::HighContrast: FollowHighContrast(); break;
    default: break;
    }
}

void GamePlayPanel::FollowLargeLetters() {
    // The scale is applied to the recorded size and not to the current one, so switching the
    // option on and off repeatedly ends at the same two sizes.
    const float scale = Settings::LargeLetters() ? LargeLetters::TEXT_SCALE : 1.0f;
    if (engine::Text* t = _wordTxt.Get()) t->SetFontSize(_wordFontSize * scale);
    if (engine::Text* t = _lvlTxt.Get()) t->SetFontSize(_levelFontSize * scale);
    if (engine::Text* t = _coinsTxt.Get()) t->SetFontSize(_coinsFontSize * scale);
    FollowWordHint();  // the hint keeps the word's size and its letters' places
}

void GamePlayPanel::FollowRelaxedPace() {
    if (engine::RectTransform* group = _lvlGroup.Get()) RelaxedMark::Follow(*group, _lvlTxt.Get());
}

void GamePlayPanel::FollowWordHint() {
    engine::RectTransform* group = _wordGroup.Get();
    engine::Text* text = _wordTxt.Get();
    if (!group || !text) return;
    const LevelManager* level = LevelManager::Instance();
    const std::string* word = level ? level->TargetWord() : nullptr;
    // Three things have to hold: the option is on, the presentation has finished and there is a
    // target word. In every other case the hint is hidden, so this can be called after any change
    // to one of them.
    if (Settings::WordHint() && _wordInPlay && word) WordHintLabel::Show(*group, *text, *word);
    else WordHintLabel::Hide(*group, *text);
}

void GamePlayPanel::FollowHighContrast() {
    const bool on = Settings::HighContrast();
    if (engine::Camera* camera = Camera())
        camera->SetBackgroundColor(on ? HighContrastLook::FIELD_BACKGROUND : FieldSettings::Default()->background);
    // Switching the option on changes only the background; a mark appears with the next completed
    // or wrong word. Switching it off takes an existing mark away at once.
    if (!on)
        if (engine::RectTransform* group = _wordGroup.Get()) HighContrastLook::MarkWord(*group, false, false);
}

engine::Camera* GamePlayPanel::Camera() {
    // While no camera is held, each call asks for the main camera again. The result can still be
    // null, so callers that use it test it first.
    if (engine::Camera* camera = _camera.Get()) return camera;
    _camera = engine::Camera::Main();
    return _camera.Get();
}

// --- presenting a word

float GamePlayPanel::TargetCenterScale(size_t wordLength) {
    // Longer words are shown smaller: up to 8 characters give 1.5, 9 give 1.4 and 10 give 1.3.
    if (wordLength < 8) return 1.5f;
    return engine::mathf::Lerp(1.5f, 1.3f, (static_cast<float>(wordLength) - 8.0f) * 0.5f);
}

engine::Routine GamePlayPanel::ShowTargetWord(std::string word, bool firstTime) {
    // The steps are squeeze, throw to the centre, type, throw back, announce and blank. The game
    // can be lost during any wait, so the state is tested again after each one. The word is taken
    // by value because the routine goes on after the caller's own string may be gone. The flag is
    // cleared before FollowWordHint, which reads it and so hides the hint.
    _wordInPlay = false;
    FollowWordHint();
    if (engine::RectTransform* group = _wordGroup.Get()) HighContrastLook::MarkWord(*group, false, false);
    SetWordText(WORD_PLACEHOLDER);
    // The fade starts at alpha 0, so switching it on does not darken the field yet. A presentation
    // that runs to its end leaves it active but transparent.
    if (engine::UIImage* fade = _wordFadeBg.Get()) fade->GetGameObject().SetActive(true);
    SetFadeAlpha(0.0f);
    SetWordImgColor(_wordGroupNormalColor);

    // Starts from the scale the group has now, so the squeeze begins without a jump.
    float startScale = _wordGroup ? _wordGroup->GetTransform().LocalScale().x : 1.0f;
    // Each tween is held in a named routine, never built inside the co_await: temporaries with
    // captured handles in an awaited expression are released twice by GCC 12.
    engine::Routine shrink = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1, [this, startScale](float n) {
            // The routine can test for a lost game only once the tween is over, so the callback
            // tests as well and leaves the word where it is.
            if (!GameIsOver()) SetWordGroupScale(engine::mathf::Lerp(startScale, SHRUNK_SCALE, n));
        },
        nullptr, ConstantSpeed(SHRINK_SPEED));
    co_await shrink;
    if (GameIsOver()) co_return;
    co_await engine::Seconds(0.05);
    if (GameIsOver()) co_return;

    // Read again because the squeeze need not have ended at SHRUNK_SCALE: with reduced motion the
    // group stays at 1.
    startScale = _wordGroup ? _wordGroup->GetTransform().LocalScale().x : SHRUNK_SCALE;
    PlayClipIfCan(_throwClip, CLIP_VOLUME);
    // Characters are counted, not bytes: "naïve" has 5 characters but takes 6 bytes in UTF-8.
    const float targetCenterScale = TargetCenterScale(engine::Utf8CharacterCount(word));
    // The speed comes from the curve at the current value, so the curve has to be above 0 at its
    // start, or the tween would not get going.
    engine::Routine enter = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1,
        [this, startScale, targetCenterScale](float n) {
            if (GameIsOver()) return;
            SetWordGroupPosition(
                engine::Vector3::Lerp(PointPosition(_normalWordPoint), PointPosition(_centerWordPoint), n));
            // The scale rises to its peak in the first half and settles in the second: n = 0.25 is
            // halfway to PEAK_SCALE, 0.5 is the peak, and 0.75 is halfway from there to the centre
            // scale.
            SetWordGroupScale(n < 0.5f ? engine::mathf::Lerp(startScale, PEAK_SCALE, 2.0f * n)
                                       : engine::mathf::Lerp(PEAK_SCALE, targetCenterScale, (n - 0.5f) * 2.0f));
            SetFadeAlpha(engine::mathf::Lerp(0.0f, FADE_ALPHA, n));
        },
        nullptr, [this](float n) { return _targetWordEnterCurve.Evaluate(n) * ENTER_SPEED; });
    co_await enter;
    if (GameIsOver()) co_return;
    co_await engine::Seconds(0.2);
    if (GameIsOver()) co_return;

    SetWordText("");
    int typed = 0;
    // Steps by whole UTF-8 characters, so no label update shows half a letter. For "né" the
    // offsets are 0 and 1, and the loop ends at 3 because é takes two bytes. The view points into
    // the routine's own copy of the word. The typing sound gets the number of characters typed
    // before, counted from 0.
    for (size_t at = 0; at < word.size();) {
        const std::string_view character(word.data() + at, engine::Utf8CharacterLength(word, at));
        at += character.size();
        if (engine::Text* text = _wordTxt.Get()) text->AppendText(character);
        PlayClipIfCan(_typeSoundClip, CLIP_VOLUME, AudioManager::Rising(typed++));
        co_await engine::Seconds(TYPE_INTERVAL);
        if (GameIsOver()) co_return;
    }
    co_await engine::Seconds(0.5);
    if (GameIsOver()) co_return;

    // Without a clip of its own, the way back uses the sound of the way in.
    PlayClipIfCan(_throwBackClip ? _throwBackClip : _throwClip, CLIP_VOLUME);
    engine::Routine exit = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1,
        [this](float n) {
            if (GameIsOver()) return;
            SetWordGroupScale(engine::mathf::Lerp(EXIT_START_SCALE, 1.0f, n));
            SetWordGroupPosition(
                engine::Vector3::Lerp(PointPosition(_centerWordPoint), PointPosition(_normalWordPoint), n));
            SetFadeAlpha(engine::mathf::Lerp(FADE_ALPHA, 0.0f, n));
        },
        nullptr, [this](float n) { return _targetWordExitCurve.Evaluate(n) * EXIT_SPEED; });
    co_await exit;
    if (GameIsOver()) co_return;
    co_await engine::Seconds(0.3);
    if (GameIsOver()) co_return;
    // Reads the resting point once more, so a move of that point during the wait is taken in.
    SetWordGroupPosition(PointPosition(_normalWordPoint));

    if (firstTime) {
        ShowFeedbackWord(READY_WORD);
        co_await engine::Seconds(1.3);
        if (GameIsOver()) co_return;
    }
    ShowFeedbackWord(GO_WORD);
    co_await engine::Seconds(0.5);
    if (GameIsOver()) co_return;

    // The label has to be blank before play, because AppendToWord adds to whatever it holds and
    // the presented word would otherwise stay in front of the tapped letters.
    if (engine::RectTransform* group = _wordGroup.Get()) {
        group->GetGameObject().SetActive(false);
        SetWordText("");
        group->GetGameObject().SetActive(true);
    } else {
        SetWordText("");
    }
    // Set only after the text is blank, then passed on to the hint. A presentation stopped by a
    // lost game does not get here, so the hint stays hidden.
    _wordInPlay = true;
    FollowWordHint();
}

void GamePlayPanel::ShowFeedbackWord(const std::string& word) {
    // Without a template nothing is shown, but the caller's waits keep their length, so play
    // starts at the same time.
    if (!_feedbackWordPrefab) return;
    engine::GameObject* instance = GetGameObject().GetEngine().Instantiate(_feedbackWordPrefab, &GetGameObject());
    if (!instance) return;
    instance->GetTransform().SetPosition(PointPosition(_feedbackWordPoint));
    // Fades in and out in place, with the same timing, for a player who asked for less motion.
    if (auto* animator = instance->GetComponent<engine::Animator>()) animator->SetHoldsScale(Settings::ReducedMotion());
    if (FeedbackWord* feedback = instance->GetComponentInChildren<FeedbackWord>(true)) feedback->SetWord(word);
}

// --- letters

engine::Routine GamePlayPanel::FoundLetterRight(LetterTile* tile, bool complete) {
    // The tile may burst before the flight lands: keep what is needed of it now.
    const char16_t letter = tile ? tile->Letter() : u'\0';
    PlayClipIfCan(_tileClickClip, CLIP_VOLUME);

    // The flight's callbacks point at this, in the routine's own frame, so that they stay small
    // enough to hold no allocation.
    struct Flight {
        engine::Ref<engine::GameObject> letter;
        engine::Vector3 from{};
        float curveDistance = 0, maxCurvePoint = 0;
    } path;
    // These two names refer to the fields of path, so filling them in below also fills in what the
    // callbacks read through their pointer. The struct stays valid for the whole flight because it
    // lives in the routine's frame across the await.
    engine::Ref<engine::GameObject>& flying = path.letter;
    engine::Vector3& startTextPosition = path.from;
    if (tile) {
        const engine::Vector3 world = tile->GetTransform().Position();
        const engine::Camera* camera = Camera();
        // The tile lies in the world while the flying letter is placed in screen pixels, so its
        // position is converted and the depth dropped.
        const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        startTextPosition = {screen.x, screen.y, 0};
    }
    // With no letter template the tween below still runs and its steps do nothing, so the word
    // takes the letter after the same time.
    if (_letterEffectPrefab) {
        flying = GetGameObject().GetEngine().Instantiate(_letterEffectPrefab, &GetGameObject());
        if (engine::GameObject* g = flying.Get()) {
            if (engine::Text* text = g->GetComponentInChildren<engine::Text>(true)) {
                std::string s;
                engine::AppendUtf8(s, letter);
                text->SetText(std::move(s));
            }
            g->GetTransform().SetPosition(startTextPosition);
        }
    }
    CalculateApproximateMoveCurve(XY(startTextPosition), XY(WordGroupPosition()), path.curveDistance,
                                  path.maxCurvePoint);

    // At speed 5 the flight takes 0.2 s. The word's position is read again at each step, so the
    // letter still lands on it if the group moves; only the bow's side and size are fixed at the
    // start.
    engine::Routine flight = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1,
        [this, at = &path](float n) {
            engine::GameObject* g = at->letter.Get();
            if (!g) return;
            if (Settings::ReducedMotion()) {
                // It stays on its tile and fades there while the word takes it.
                if (engine::Text* text = g->GetComponentInChildren<engine::Text>(true)) text->SetAlpha(1.0f - n);
                return;
            }
            const engine::Vector2 p = CalculateCurvePoint(XY(at->from), XY(WordGroupPosition()), at->curveDistance, n,
                                                          at->maxCurvePoint);
            g->GetTransform().SetPosition({p.x, p.y, 0});
        },
        [at = &path] { engine::Destroy(at->letter.Get()); }, LETTER_FLIGHT_SPEED);
    co_await flight;

    // The letter joins the word only after landing, from the copy made at the top. Unless it
    // completes the word, the routine ends here.
    AppendToWord(letter);
    if (!complete) co_return;

    UpdateLevelProgress();
    PlayClipIfCan(_successClip, CLIP_VOLUME);
    // The flash starts from the colour the image has now. The callback gets a pointer to this
    // array, which stays in the routine's frame until the tween is done.
    const engine::Color flashColors[2] = {WordImgColor(), SuccessOrFailColor(SUCCESS_COLOR)};  // from, to
    engine::Routine flash = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1,
        [this, colors = &flashColors](float n) {
            SetWordGroupScale(engine::mathf::Lerp(1.0f, FLASH_SCALE, n));
            SetWordImgColor(engine::Color::Lerp((*colors)[0], (*colors)[1], n));
        },
        nullptr, FLASH_SPEED);
    co_await flash;
    if (Settings::HighContrast())
        if (engine::RectTransform* group = _wordGroup.Get()) HighContrastLook::MarkWord(*group, true, true);

    // One coin object per coin paid, but never more than a burst can show: the payment itself
    // is whole either way.
    StartCoroutine(CollectCoinEnumerator(std::min(ResourceManager::CoinRewardForWord(), MAX_COINS_DRAWN)));
    // The coin collection was started on its own and is not awaited, so the word settles back
    // while the coins are still tumbling.
    co_await engine::Seconds(0.1);
    engine::Routine settle = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1, [this](float n) { SetWordGroupScale(engine::mathf::Lerp(FLASH_SCALE, 1.0f, n)); }, nullptr,
        FLASH_SPEED);
    co_await settle;
    co_await engine::Seconds(0.5);
    // Pays the full reward whatever was drawn: a reward of 50 would draw 35 coins and still pay
    // 50. The payment does not depend on the coin picture having finished.
    ResourceManager::AddCoins(ResourceManager::CoinRewardForWord());
    co_await engine::Seconds(0.3);
}

engine::Routine GamePlayPanel::FoundLetterWrong(LetterTile* tile) {
    // The wrong letter is added at once, without a flight, so the player sees what was tapped.
    if (tile) AppendToWord(tile->Letter());
    PlayClipIfCan(_failClip, CLIP_VOLUME);
    co_await WordWrongEffect();
}

// An empty tile has no letter to add, and this path plays no fail clip; only the word's colour and
// mark change.
engine::Routine GamePlayPanel::FoundEmptyTileWrong(Tile*) { co_await WordWrongEffect(); }

engine::Routine GamePlayPanel::WordWrongEffect() {
    // The image stays in the fail colour afterwards; the next presentation sets it back to normal.
    const engine::Color normal = _wordGroupNormalColor;
    const engine::Color fail = SuccessOrFailColor(FAIL_COLOR);
    engine::Routine turnToFail = SimpleCoroutine::MoveTowardsEnumerator(
        0, 1, [this, normal, fail](float n) { SetWordImgColor(engine::Color::Lerp(normal, fail, n)); }, nullptr,
        FLASH_SPEED);
    if (Settings::HighContrast())
        if (engine::RectTransform* group = _wordGroup.Get()) HighContrastLook::MarkWord(*group, false, true);
    co_await turnToFail;
}

// --- curve

void GamePlayPanel::CalculateApproximateMoveCurve(engine::Vector2 startScreenPoint, engine::Vector2 endScreenPoint,
                                                  float& curveDistance, float& maxCurvePoint) {
    // The sign makes the path bow towards larger y from either side. A start to the right of the
    // end turns the perpendicular in CalculateCurvePoint downwards, and the negative distance
    // turns it up again.
    curveDistance = startScreenPoint.x > endScreenPoint.x ? -CURVE_DISTANCE : CURVE_DISTANCE;
    maxCurvePoint = MAX_CURVE_POINT;
}

engine::Vector2 GamePlayPanel::CalculateCurvePoint(engine::Vector2 startPoint, engine::Vector2 endPoint,
                                                   float curveDistance, float normalized, float maxCurvePoint) {
    // Adds a sideways offset to the straight line. From (0, 0) to (300, 0) with distance 100 and
    // peak 0.3, the offset is 0 at the start, 100 at 0.3, giving (90, 100), 50 at 0.65 and 0 again
    // at the end. The peak has to be above 0, or the start would divide 0 by 0.
    const engine::Vector2 u = (endPoint - startPoint).Normalized();
    const engine::Vector2 p = engine::Vector2{-u.y, u.x}.Normalized();
    const engine::Vector2 base = engine::Vector2::Lerp(startPoint, endPoint, normalized);
    const float k = normalized > maxCurvePoint ? (normalized - maxCurvePoint) / (1.0f - maxCurvePoint)
                                               : (maxCurvePoint - normalized) / maxCurvePoint;
    return base + p * ((1.0f - k) * curveDistance);
}

// --- coins, progress, sound, button

engine::Routine GamePlayPanel::CollectCoinEnumerator(int count) {
    // This is a plain function, not a routine: the setup is filled in when it is called, and the
    // routine from ForWord is handed back for the caller to start. Each collection gets its own
    // setup, because ForWord takes it over.
    CoinCollectRoutine::Setup setup;
    setup.coinBlastEffect = _coinBlastEffect;
    if (engine::RectTransform* target = _coinTarget.Get()) setup.coinTarget = &target->GetGameObject();
    setup.coinCollectCurve = _coinCollectCurve;
    setup.coinCollectClip = _coinCollectClip;
    // Only this panel's own routines call it (the collection runs here and starts its ticks
    // here), and they stop when the panel goes: the plain pointer keeps the callback small enough
    // to be copied without an allocation.
    setup.playClipIfCan = [panel = this](const Clip& clip, float volume) { panel->PlayClipIfCan(clip, volume); };
    return CoinCollectRoutine::ForWord(this, std::move(setup), count);
}

void GamePlayPanel::UpdateLevelProgress() {
    const LevelManager* level = LevelManager::Instance();
    ScreenEdgeProgressBar* bar = _levelProgressBar.Get();
    // An empty word list would divide by zero, so the bar is left as it is. Otherwise 3 of 8 words
    // give 0.375.
    if (!level || !bar || level->LevelWords().empty()) return;
    bar->SetProgress(static_cast<float>(level->WordCompleteCount()) / static_cast<float>(level->LevelWords().size()));
}

void GamePlayPanel::PlayClipIfCan(const Clip& clip, float volume) {
    // Tested here first so that no variation is asked for when nothing will play. The other
    // overload repeats the test because the typing sound calls it directly.
    if (!clip || !AudioManager::IsSoundEnable()) return;
    PlayClipIfCan(clip, volume, AudioManager::Varied());
}

void GamePlayPanel::PlayClipIfCan(const Clip& clip, float volume, engine::Voicing voicing) {
    if (!clip || !AudioManager::IsSoundEnable()) return;
    const engine::Camera* camera = Camera();
    AudioManager::PlayClipAtPoint(clip, camera ? camera->GetTransform().Position() : engine::Vector3{}, volume,
                                  voicing);
}

void GamePlayPanel::OnClickTapToPlay() {
    // The button is hidden even when there is no level manager to start.
    if (LevelManager* level = LevelManager::Instance()) level->StartTheGame();
    if (engine::Button* button = _tapToPlayBtn.Get()) button->GetGameObject().SetActive(false);
}

// --- small helpers

void GamePlayPanel::SetWordText(std::string text) {
    if (engine::Text* t = _wordTxt.Get()) t->SetText(std::move(text));
}

void GamePlayPanel::AppendToWord(char16_t letter) {
    engine::Text* t = _wordTxt.Get();
    if (!t) return;
    std::string text = t->GetText();
    engine::AppendUtf8(text, letter);
    t->SetText(std::move(text));
}

void GamePlayPanel::SetWordGroupScale(float scale) {
    // The word's scale is set only through here, so this one test covers every tween; they still
    // run and keep their timing.
    if (Settings::ReducedMotion()) scale = 1.0f;  // the word never swells
    if (engine::RectTransform* group = _wordGroup.Get()) group->GetTransform().SetLocalScale({scale, scale, scale});
}

engine::Vector3 GamePlayPanel::WordGroupPosition() const {
    const engine::RectTransform* group = _wordGroup.Get();
    if (!group) return {};
    group->Refresh();
    return group->GetTransform().Position();
}

void GamePlayPanel::SetWordGroupPosition(engine::Vector3 position) {
    // The word is presented where it rests; only the field behind it dims.
    if (Settings::ReducedMotion()) position = PointPosition(_normalWordPoint);
    if (engine::RectTransform* group = _wordGroup.Get()) group->GetTransform().SetPosition(position);
}

engine::Vector3 GamePlayPanel::PointPosition(const engine::Ref<engine::RectTransform>& point) const {
    const engine::RectTransform* rect = point.Get();
    // An unset point counts as the word's present position, so a move to it leaves the word where
    // it is.
    if (!rect) return WordGroupPosition();
    rect->Refresh();
    return rect->GetTransform().Position();
}

void GamePlayPanel::SetFadeAlpha(float alpha) {
    if (engine::UIImage* fade = _wordFadeBg.Get()) fade->SetAlpha(alpha);
}

void GamePlayPanel::SetWordImgColor(engine::Color color) {
    if (engine::UIImage* image = _wordImg.Get()) image->SetColor(color);
}

engine::Color GamePlayPanel::WordImgColor() const {
    const engine::UIImage* image = _wordImg.Get();
    return image ? image->GetColor() : _wordGroupNormalColor;
}

engine::Color GamePlayPanel::SuccessOrFailColor(size_t index) const {
    // A list that is too short falls back to the normal colour: with one entry success has its own
    // colour and fail shows no change.
    return index < _wordGroupSuccessAndFailColor.size() ? _wordGroupSuccessAndFailColor[index]
                                                        : _wordGroupNormalColor;
}

}  // namespace game
