// The menu's front panel: the category list, random game and daily quiz buttons. The daily quiz
// button can be used exactly when a quiz is available, judged each time the panel is enabled (so
// a quiz won today leaves it visibly spent). It is also the menu's coin effect listener: the
// daily reward's coins burst from where the reward was shown and fly into the menu's counter.
#pragma once

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/ICoinBlashEffectListener.h"
#include "game/settings/Settings.h"
#include "game/settings/TopBarMirror.h"
#include "game/ui/ShowHidable.h"

namespace MainMenu {

class MainMenuPanel : public game::ShowHidable, public game::ICoinBlashEffectListener {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Authored.
    void SetDailyQuizButton(engine::Button* b) { _dailyQuizBtn = b; }
    void SetCoinBlastEffect(game::CoinBlastEffect* e) { _coinBlastEffect = e; }
    void SetCoinTarget(engine::GameObject* target) { _coinTarget = target; }
    void SetCoinCollectCurve(engine::AnimationCurve curve) { _coinCollectCurve = std::move(curve); }
    void SetCoinsBlastClip(Clip clip) { _coinsBlastClip = std::move(clip); }
    void SetCoinCollectClip(Clip clip) { _coinCollectClip = std::move(clip); }

    engine::Button* DailyQuizButton() const { return _dailyQuizBtn.Get(); }

    // A piece of the top bar, which a left-handed player finds mirrored.
    void AddToTopBar(engine::RectTransform* piece) { _topBar.Add(piece); }
    const game::TopBarMirror& TopBar() const { return _topBar; }
    void SettingsOnChanged(game::Settings::Option option);

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;

    void OnClickCategories();
    void OnClickRandom();
    void OnClickDailyQuiz();

    // At most 80 coins burst from `screenPoint` (pixels) and fly to the coin target; only a picture.
    void CollectCoins(int count, engine::Vector2 screenPoint) override;

private:
    game::TopBarMirror _topBar;
    engine::Ref<engine::Button> _dailyQuizBtn;
    engine::Ref<game::CoinBlastEffect> _coinBlastEffect;
    engine::Ref<engine::GameObject> _coinTarget;
    engine::AnimationCurve _coinCollectCurve = engine::AnimationCurve::Constant(0, 1, 1);
    Clip _coinsBlastClip, _coinCollectClip;
};

}  // namespace MainMenu
