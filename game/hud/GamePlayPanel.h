// The in-game panel over the field: presents each target word (flies it to the centre, types it,
// flies it back), announces "Ready?" and "Go!", flies every right letter from its tile into the
// word, flashes the word green on completion (with the coin burst and the word's payment) or red
// on a failure, shows the level, holds the tap-to-play button of a continued game and drives the
// screen-edge progress bar. It judges nothing: the level manager calls its four routines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Recycler.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/settings/Settings.h"
#include "game/settings/TopBarMirror.h"
#include "game/ui/ShowHidable.h"

namespace game {

class CoinBlastEffect;
class LetterTile;
class ScreenEdgeProgressBar;
class Tile;

class GamePlayPanel : public ShowHidable {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr float CLIP_VOLUME = 0.3f;
    static constexpr float COIN_TICK_VOLUME = 0.2f;
    static constexpr const char* LEVEL_FORMAT = "Level {0}";
    static constexpr const char* READY_WORD = "Ready?";
    static constexpr const char* GO_WORD = "Go!";
    static constexpr const char* WORD_PLACEHOLDER = "-----";
    // The word group's scales while a word is presented and completed.
    static constexpr float SHRUNK_SCALE = 0.8f;
    static constexpr float PEAK_SCALE = 3.0f;
    static constexpr float EXIT_START_SCALE = 1.2f;
    static constexpr float FLASH_SCALE = 1.2f;

    // --- authored (each may be left unset; what is unset is skipped)
    void SetWordGroup(engine::RectTransform* group);
    void SetNormalWordPoint(engine::RectTransform* point);
    void SetCenterWordPoint(engine::RectTransform* point);
    void SetWordFadeBg(engine::UIImage* image);
    // Its click is bound to OnClickTapToPlay.
    void SetTapToPlayBtn(engine::Button* button);
    void SetLvlGroup(engine::RectTransform* group);
    void SetFeedbackWordPoint(engine::RectTransform* point);
    // A template whose root carries a FeedbackWord.
    void SetFeedbackWordPrefab(engine::TemplateRef prefab) { _feedbackWordPrefab = std::move(prefab); }
    // Entry 0 the completed word's colour, entry 1 the failed word's.
    void SetWordGroupSuccessAndFailColor(const std::vector<engine::Color>& colors);
    void SetLevelProgressBar(ScreenEdgeProgressBar* bar);
    void SetCoinBlastEffect(CoinBlastEffect* effect);
    void SetCoinTarget(engine::RectTransform* target);
    void SetCoinCollectCurve(engine::AnimationCurve curve) { _coinCollectCurve = std::move(curve); }
    void SetTargetWordEnterCurve(engine::AnimationCurve curve) { _targetWordEnterCurve = std::move(curve); }
    void SetTargetWordExitCurve(engine::AnimationCurve curve) { _targetWordExitCurve = std::move(curve); }
    // A template whose root (or a child) carries a Text: the flying letter.
    void SetLetterEffectPrefab(engine::TemplateRef prefab) { _letterEffectPrefab = std::move(prefab); }
    void SetTypeSoundClip(Clip clip) { _typeSoundClip = std::move(clip); }
    void SetThrowClip(Clip clip) { _throwClip = std::move(clip); }
    // The word's flight back to the top; the throw clip when unset.
    void SetThrowBackClip(Clip clip) { _throwBackClip = std::move(clip); }
    void SetCoinCollectClip(Clip clip) { _coinCollectClip = std::move(clip); }
    void SetSuccessClip(Clip clip) { _successClip = std::move(clip); }
    void SetFailClip(Clip clip) { _failClip = std::move(clip); }
    void SetTileClickClip(Clip clip) { _tileClickClip = std::move(clip); }

    // --- the level manager's four routines
    // Presents a new target word; with firstTime "Ready?" comes before "Go!".
    engine::Routine ShowTargetWord(std::string word, bool firstTime);
    // Flies the tile's letter into the word; a completing letter flashes, bursts and pays.
    engine::Routine FoundLetterRight(LetterTile* tile, bool complete);
    // The wrong letter joins the word at once, then the fail flash.
    engine::Routine FoundLetterWrong(LetterTile* tile);
    // Only the fail flash.
    engine::Routine FoundEmptyTileWrong(Tile* tile);

    // The bar shows the fraction of the game's words completed.
    void UpdateLevelProgress();
    // Plays a set clip once at the camera when sound is on; otherwise nothing. Without a voicing
    // it gets a small variety of pitch and level (AudioManager::Varied).
    void PlayClipIfCan(const Clip& clip, float volume);
    void PlayClipIfCan(const Clip& clip, float volume, engine::Voicing voicing);
    // A letter flight bows 100 px towards the side it comes from, widest at 30 % of the way.
    static void CalculateApproximateMoveCurve(engine::Vector2 startScreenPoint, engine::Vector2 endScreenPoint,
                                              float& curveDistance, float& maxCurvePoint);
    static engine::Vector2 CalculateCurvePoint(engine::Vector2 startPoint, engine::Vector2 endPoint,
                                               float curveDistance, float normalized, float maxCurvePoint);
    // The coin burst of a completed word, collected into the coin target.
    engine::Routine CollectCoinEnumerator(int count);
    void OnClickTapToPlay();

    // The set camera, else the scene's main camera (then kept).
    engine::Camera* Camera();

    // The scale the presented word settles at in the centre: 1.5 up to 8 letters, 1.3 from 10.
    static float TargetCenterScale(size_t wordLength);

    // Read by tests and the scene.
    engine::Text* WordTxt() const { return _wordTxt.Get(); }
    engine::Text* LvlTxt() const { return _lvlTxt.Get(); }
    engine::UIImage* WordImg() const { return _wordImg.Get(); }
    engine::RectTransform* WordGroup() const { return _wordGroup.Get(); }
    engine::RectTransform* LvlGroup() const { return _lvlGroup.Get(); }
    engine::Button* TapToPlayBtn() const { return _tapToPlayBtn.Get(); }
    engine::UIImage* WordFadeBg() const { return _wordFadeBg.Get(); }
    engine::Color WordGroupNormalColor() const { return _wordGroupNormalColor; }
    const engine::RecycledVector<engine::Color>& WordGroupSuccessAndFailColor() const { return _wordGroupSuccessAndFailColor; }

    // The player's settings that shape this panel, applied as they change.
    void SettingsOnChanged(Settings::Option option);
    const TopBarMirror& TopBar() const { return _topBar; }
    // Another piece of the top bar (the sound button, the pause button), mirrored with it.
    void AddToTopBar(engine::RectTransform* piece) { _topBar.Add(piece); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FollowLargeLetters();
    void FollowRelaxedPace();
    void FollowWordHint();
    void FollowHighContrast();
    engine::Routine WordWrongEffect();
    void ShowFeedbackWord(const std::string& word);
    void SetWordText(std::string text);
    void AppendToWord(char16_t letter);
    void SetWordGroupScale(float scale);
    engine::Vector3 WordGroupPosition() const;
    void SetWordGroupPosition(engine::Vector3 position);
    engine::Vector3 PointPosition(const engine::Ref<engine::RectTransform>& point) const;
    void SetFadeAlpha(float alpha);
    void SetWordImgColor(engine::Color color);
    engine::Color WordImgColor() const;
    engine::Color SuccessOrFailColor(size_t index) const;

    TopBarMirror _topBar;
    engine::Ref<engine::Text> _coinsTxt;
    float _wordFontSize = 0, _levelFontSize = 0, _coinsFontSize = 0;  // as authored
    bool _wordInPlay = false;  // from the end of its presentation to the next

    engine::Ref<engine::RectTransform> _wordGroup;
    engine::Ref<engine::RectTransform> _normalWordPoint;
    engine::Ref<engine::RectTransform> _centerWordPoint;
    engine::Ref<engine::UIImage> _wordFadeBg;
    engine::Ref<engine::Button> _tapToPlayBtn;
    engine::Ref<engine::RectTransform> _lvlGroup;
    engine::Ref<engine::RectTransform> _feedbackWordPoint;
    engine::TemplateRef _feedbackWordPrefab;
    // Recycled, as each game scene makes a panel.
    engine::RecycledVector<engine::Color> _wordGroupSuccessAndFailColor{engine::Color::White(), engine::Color::White()};
    engine::Ref<ScreenEdgeProgressBar> _levelProgressBar;
    engine::Ref<CoinBlastEffect> _coinBlastEffect;
    engine::Ref<engine::RectTransform> _coinTarget;
    // Until content sets them, every flight keeps an even speed.
    engine::AnimationCurve _coinCollectCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve _targetWordEnterCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve _targetWordExitCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::TemplateRef _letterEffectPrefab;
    Clip _typeSoundClip, _throwClip, _throwBackClip, _coinCollectClip, _successClip, _failClip, _tileClickClip;

    // Filled on creation.
    engine::Ref<engine::Text> _lvlTxt;
    engine::Ref<engine::Text> _wordTxt;
    engine::Ref<engine::UIImage> _wordImg;
    engine::Color _wordGroupNormalColor = engine::Color::White();
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
