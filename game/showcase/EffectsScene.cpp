/*
 * Builds a small play screen in code, with an edge bar, a coin counter and a blast effect, then
 * runs coin collections on a timer. Build makes the objects and hands the driver component
 * references to the ones it needs. Start sets the bar once, and Update counts down and starts a
 * coroutine for each burst. The coins are flown by that coroutine, not by Update.
 */
#include "game/showcase/EffectsScene.h"

#include <array>

#include "engine/audio/ClipLibrary.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/scenes/SceneKit.h"
#include "game/common/AudioManager.h"

namespace game {
namespace {

constexpr engine::Color BACKGROUND{0.10f, 0.11f, 0.18f, 1};
constexpr engine::Color BAR_BG{1, 1, 1, 0.10f};
constexpr engine::Color BAR_FILL{0.36f, 0.86f, 0.72f, 1};
constexpr engine::Color COIN{1.0f, 0.74f, 0.16f, 1};
constexpr engine::Color COIN_SHINE{1.0f, 0.92f, 0.56f, 1};
constexpr engine::Color PILL{0, 0, 0, 0.35f};
constexpr engine::Vector2 COIN_SIZE{54, 72};
// Nearly the flying coin's size and proportions, so a coin arriving at the counter looks like the
// icon it lands on.
constexpr engine::Vector2 ICON_SIZE{50, 66};

// A gold diamond with a lighter facet, drawn on the interface.
engine::TemplateRef CoinPicture() {
    // The picture is put together by this function for whatever parent it is given, so no coin has
    // to exist in the scene beforehand.
    return engine::MakeTemplate("Coin", [](engine::GameObject* parent) {
        engine::GameObject& g = *engine::Engine::Current().CreateGameObject("Coin", parent);
        engine::RectTransform::Of(g).SetSizeDelta(COIN_SIZE);
        Diamond(g, COIN, COIN_SHINE, COIN_SIZE);
        g.AddComponent<CoinEffectTileUI>();
        return &g;
    });
}

}  // namespace

void EffectsScene::Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* cameraObject = e.CreateGameObject("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(BACKGROUND);

    engine::GameObject& canvas = AddCanvas(e, "Canvas");

    auto* bar = Stretched(canvas, "ScreenEdgeProgressBar").AddComponent<ScreenEdgeProgressBar>();
    bar->SetBarBgPrefab(ImageTemplate("BarBg", BAR_BG));
    bar->SetBarFillPrefab(ImageTemplate("BarFill", BAR_FILL));
    bar->SetWidth(22);

    // The coin counter the coins fly to.
    engine::GameObject& counter = Box(canvas, "Coins", TOP_RIGHT, {-190, -110}, {250, 96});
    Image(counter, PILL, engine::ShapeKind::RoundedRect, 48);
    engine::GameObject& icon = Box(counter, "CoinIcon", MIDDLE_LEFT, {52, 0}, ICON_SIZE);
    Diamond(icon, COIN, COIN_SHINE, ICON_SIZE);
    Label(Box(counter, "Amount", MIDDLE_LEFT, {160, 0}, {140, 80}), "1250", 52, engine::Color::White());

    Label(Box(canvas, "Title", CENTER, {0, 360}, {900, 120}), "Great!", 110, engine::Color::White());

    SoundToggle(canvas, TOP_LEFT, {110, -110}, 144, PILL, 0.64f);

    auto* effect = Box(canvas, "CoinBlastEffect", CENTER, {0, -60}, {10, 10}).AddComponent<CoinBlastEffect>();
    effect->SetCoinEffectTileUI(CoinPicture());
    // Sideways speeds are even about zero and vertical ones start above it, so the coins spray to
    // both sides and upward first.
    effect->SetStartVelocityXRange({-7, 7});
    effect->SetStartVelocityYRange({9, 16});
    effect->SetScaleRange({0.6f, 1.0f});
    effect->SetAngularVelocityRange({-360, 360});

    // The driver sits on an object of its own, outside the canvas. Start and Update read the
    // references set below, so they have to be in place before either runs.
    auto* driver = e.CreateGameObject(NAME)->AddComponent<EffectsScene>();
    driver->_bar = bar;
    driver->_effect = effect;
    // The coins aim at the icon, not at the middle of the counter, so they end on the coin picture
    // beside the amount.
    driver->_coinTarget = &icon;
}

void EffectsScene::Start() {
    if (ScreenEdgeProgressBar* bar = _bar.Get()) bar->SetProgress(START_PROGRESS);
}

void EffectsScene::Update() {
    _untilBurst -= engine::Time::DeltaTime();
    if (_untilBurst > 0.0f) return;
    // Adding the interval, not resetting to it, carries a late frame's overshoot into the next
    // wait: at -0.02 the timer becomes 2.48. Bursts therefore stay near 0.2, 2.7 and 5.2 seconds
    // and do not drift.
    _untilBurst += BURST_INTERVAL;
    // Filled anew for each burst because it is moved into the routine below.
    CoinCollectRoutine::Setup setup;
    setup.coinBlastEffect = _effect;
    setup.coinTarget = _coinTarget;
    setup.coinCollectCurve = engine::AnimationCurve::EaseInOut(0, 0.6f, 1, 1.6f);
    setup.coinCollectClip = engine::ClipLibrary::Get("CoinTick");
    StartCoroutine(CoinCollectRoutine::ForWord(this, std::move(setup), COINS_PER_BURST));
}

}  // namespace game
