#include "game/scenes/EffectsScene.h"

#include <array>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SoundButton.h"

namespace game {
namespace {

constexpr engine::Color BACKGROUND{0.10f, 0.11f, 0.18f, 1};
constexpr engine::Color BAR_BG{1, 1, 1, 0.10f};
constexpr engine::Color BAR_FILL{0.36f, 0.86f, 0.72f, 1};
constexpr engine::Color COIN{1.0f, 0.74f, 0.16f, 1};
constexpr engine::Color COIN_SHINE{1.0f, 0.92f, 0.56f, 1};
constexpr engine::Color PILL{0, 0, 0, 0.35f};
constexpr uint32_t ICON_VOLUME_HIGH = 0xF57E;  // Material Design Icons "volume-high"
constexpr uint32_t ICON_VOLUME_OFF = 0xF581;   // "volume-off"

engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*g);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

engine::UIImage* Image(engine::GameObject* g, engine::Color color, engine::ShapeKind shape, float param = 0) {
    auto* image = g->AddComponent<engine::UIImage>();
    image->SetShape(shape, param);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::TemplateRef BarPiece(const char* name, engine::Color color) {
    return engine::MakeTemplate(name, [name, color](engine::GameObject* parent) {
        engine::GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
        engine::RectTransform::Of(*g);
        Image(g, color, engine::ShapeKind::RoundedRect, 0);
        return g;
    });
}

// A gold diamond with a lighter facet, drawn on the interface.
engine::TemplateRef CoinPicture() {
    return engine::MakeTemplate("Coin", [](engine::GameObject* parent) {
        engine::GameObject* g = engine::Engine::Current().CreateGameObject("Coin", parent);
        engine::RectTransform::Of(*g).SetSizeDelta({54, 72});
        Image(g, COIN, engine::ShapeKind::Diamond);
        engine::GameObject* shine = Box(g, "Shine", {0.5f, 0.5f}, {-6, 8}, {22, 30});
        Image(shine, COIN_SHINE, engine::ShapeKind::Diamond);
        g->AddComponent<CoinEffectTileUI>();
        return g;
    });
}

engine::Text* Label(engine::GameObject* g, const char* text, float size, int font = engine::FONT_GAME) {
    auto* t = g->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFont(font);
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

void EffectsScene::Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    e.BeginBatch();
    engine::GameObject* cameraObject = e.CreateGameObject("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(BACKGROUND);

    engine::GameObject* canvas = &e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>()->GetGameObject();

    engine::GameObject* barObject = Box(canvas, "ScreenEdgeProgressBar", {0, 0}, {0, 0}, {0, 0});
    engine::RectTransform::Of(*barObject).SetAnchors({0, 0}, {1, 1});
    auto* bar = barObject->AddComponent<ScreenEdgeProgressBar>();
    bar->SetBarBgPrefab(BarPiece("BarBg", BAR_BG));
    bar->SetBarFillPrefab(BarPiece("BarFill", BAR_FILL));
    bar->SetWidth(22);

    // The coin counter the coins fly to.
    engine::GameObject* counter = Box(canvas, "Coins", {1, 1}, {-190, -110}, {250, 96});
    Image(counter, PILL, engine::ShapeKind::RoundedRect, 48);
    engine::GameObject* icon = Box(counter, "CoinIcon", {0, 0.5f}, {52, 0}, {50, 66});
    Image(icon, COIN, engine::ShapeKind::Diamond);
    Image(Box(icon, "Shine", {0.5f, 0.5f}, {-6, 7}, {20, 27}), COIN_SHINE, engine::ShapeKind::Diamond);
    engine::GameObject* amount = Box(counter, "Amount", {0, 0.5f}, {160, 0}, {140, 80});
    Label(amount, "1250", 52);

    engine::GameObject* title = Box(canvas, "Title", {0.5f, 0.5f}, {0, 360}, {900, 120});
    Label(title, "Great!", 110);

    engine::GameObject* sound = Box(canvas, "SoundButton", {0, 1}, {110, -110}, {104, 104});
    Image(sound, PILL, engine::ShapeKind::Circle)->SetRaycastTarget(true);
    sound->AddComponent<engine::Button>();
    Label(Box(sound, "Icon", {0.5f, 0.5f}, {0, 0}, {104, 104}), "", 64, engine::FONT_ICONS);
    sound->AddComponent<SoundButton>()->SetSoundEnableAndDisableSprites(
        {engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_HIGH, 0.64f),
         engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_OFF, 0.64f)});

    engine::GameObject* emitter = Box(canvas, "CoinBlastEffect", {0.5f, 0.5f}, {0, -60}, {10, 10});
    auto* effect = emitter->AddComponent<CoinBlastEffect>();
    effect->SetCoinEffectTileUI(CoinPicture());
    effect->SetStartVelocityXRange({-7, 7});
    effect->SetStartVelocityYRange({9, 16});
    effect->SetScaleRange({0.6f, 1.0f});
    effect->SetAngularVelocityRange({-360, 360});

    auto* driver = e.CreateGameObject(NAME)->AddComponent<EffectsScene>();
    driver->_bar = bar;
    driver->_effect = effect;
    driver->_coinTarget = icon;
    e.EndBatch();
}

void EffectsScene::Start() {
    if (ScreenEdgeProgressBar* bar = _bar.Get()) bar->SetProgress(START_PROGRESS);
}

void EffectsScene::Update() {
    _untilBurst -= engine::Time::DeltaTime();
    if (_untilBurst > 0.0f) return;
    _untilBurst += BURST_INTERVAL;
    CoinCollectRoutine::Setup setup;
    setup.coinBlastEffect = _effect;
    setup.coinTarget = _coinTarget;
    setup.coinCollectCurve = engine::AnimationCurve::EaseInOut(0, 0.6f, 1, 1.6f);
    setup.coinCollectClip = engine::ClipLibrary::Get("CoinTick");
    StartCoroutine(CoinCollectRoutine::ForWord(this, std::move(setup), COINS_PER_BURST));
}

}  // namespace game
