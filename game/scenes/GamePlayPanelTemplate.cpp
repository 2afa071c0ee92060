#include "game/scenes/GamePlayPanelTemplate.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/ParticleSystem.h"  // DelayDestroyer's setters need both effect types whole
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/hud/FeedbackWord.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/menus/CoinsText.h"
#include "game/progress/ContentCheck.h"
#include "game/progress/ContentReader.h"
#include "game/ui/DelayDestroyer.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Json = nlohmann::json;

constexpr const char* CONTENT_NAME = "GamePlayPanel";
constexpr const char* FEEDBACK_STATE = "Pop";

// ---- the panel's values, from content "GamePlayPanel"

struct PanelLook {
    struct Colors {
        Color wordNormal, success, fail, wordText, fade, chip, chipText, coin, coinShine, button, buttonText, barBg,
            barFill, feedback, feedbackBackdrop, letter;
    } colors;
    Vector2 normalWordPoint, centerWordPoint, wordSize;
    float wordCornerRadius = 0, wordFontSize = 0;
    Vector2 levelPosition, levelSize;
    float levelFontSize = 0;
    Vector2 coinPosition, coinSize, coinIconSize;
    float coinFontSize = 0;
    Vector2 feedbackPoint;
    float feedbackFontSize = 0, feedbackSeconds = 0;
    Vector2 tapPosition, tapSize;
    float tapFontSize = 0;
    std::string tapLabel;
    float barWidth = 0;
    float letterFontSize = 0;
    Vector2 coinPictureSize, velocityX, velocityY, coinScale, angularVelocity;
    engine::AnimationCurve enterCurve, exitCurve, coinCollectCurve;

    static PanelLook Read(const Json& document, ContentReader& reader);
};

Color ReadColor(ContentReader& reader, const Json& parent, const std::string& key, const std::string& place) {
    const std::string text = reader.Text(parent, key, place);
    Color c = Color::White();
    if (!text.empty() && !Color::FromHex(text.c_str(), c))
        reader.Problem(ContentReader::Field(place, key),
                       "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    return c;
}

Vector2 ReadPair(ContentReader& reader, const Json& parent, const std::string& key, const std::string& place) {
    const Json* list = reader.List(parent, key, place);
    if (!list) return {};
    if (list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        reader.Problem(ContentReader::Field(place, key), "expected two numbers");
        return {};
    }
    return {(*list)[0].get<float>(), (*list)[1].get<float>()};
}

Vector2 ReadSize(ContentReader& reader, const Json& parent, const std::string& key, const std::string& place) {
    const Vector2 v = ReadPair(reader, parent, key, place);
    if (!(v.x > 0 && v.y > 0)) reader.Problem(ContentReader::Field(place, key), "needs a positive width and height");
    return v;
}

float ReadPositive(ContentReader& reader, const Json& parent, const std::string& key, const std::string& place) {
    const float v = reader.Number(parent, key, place);
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

// [[time, value], ...] with rising times. The values are speeds: one of 0 or less would stop a
// flight for good, so it is refused.
engine::AnimationCurve ReadSpeedCurve(ContentReader& reader, const Json& parent, const std::string& key,
                                      const std::string& place) {
    engine::AnimationCurve curve;
    const std::string at = ContentReader::Field(place, key);
    const Json* list = reader.List(parent, key, place);
    if (!list) return engine::AnimationCurve::Constant(0, 1, 1);
    float lastTime = -1.0f;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& key2 = (*list)[i];
        const std::string item = ContentReader::Item(at, i);
        if (!key2.is_array() || key2.size() != 2 || !key2[0].is_number() || !key2[1].is_number()) {
            reader.Problem(item, "expected a key [time, value]");
            continue;
        }
        const float time = key2[0].get<float>(), value = key2[1].get<float>();
        if (!(time > lastTime)) reader.Problem(item, "times must rise from key to key");
        if (!(value > 0.0f)) reader.Problem(item, "a speed of 0 or less would stop the flight");
        lastTime = time;
        curve.AddKey(time, value);
    }
    if (curve.Empty()) {
        reader.Problem(at, "needs at least one key");
        return engine::AnimationCurve::Constant(0, 1, 1);
    }
    curve.SmoothTangents();
    return curve;
}

PanelLook PanelLook::Read(const Json& document, ContentReader& reader) {
    PanelLook look;
    if (const Json* c = reader.Object(document, "colors", "")) {
        const std::string p = "colors";
        Colors& k = look.colors;
        k.wordNormal = ReadColor(reader, *c, "wordNormal", p);
        k.success = ReadColor(reader, *c, "success", p);
        k.fail = ReadColor(reader, *c, "fail", p);
        k.wordText = ReadColor(reader, *c, "wordText", p);
        k.fade = ReadColor(reader, *c, "fade", p);
        k.chip = ReadColor(reader, *c, "chip", p);
        k.chipText = ReadColor(reader, *c, "chipText", p);
        k.coin = ReadColor(reader, *c, "coin", p);
        k.coinShine = ReadColor(reader, *c, "coinShine", p);
        k.button = ReadColor(reader, *c, "button", p);
        k.buttonText = ReadColor(reader, *c, "buttonText", p);
        k.barBg = ReadColor(reader, *c, "barBg", p);
        k.barFill = ReadColor(reader, *c, "barFill", p);
        k.feedback = ReadColor(reader, *c, "feedback", p);
        k.feedbackBackdrop = ReadColor(reader, *c, "feedbackBackdrop", p);
        k.letter = ReadColor(reader, *c, "letter", p);
    }
    if (const Json* w = reader.Object(document, "wordGroup", "")) {
        const std::string p = "wordGroup";
        look.normalWordPoint = ReadPair(reader, *w, "normalPoint", p);
        look.centerWordPoint = ReadPair(reader, *w, "centerPoint", p);
        look.wordSize = ReadSize(reader, *w, "size", p);
        look.wordCornerRadius = reader.Number(*w, "cornerRadius", p);
        look.wordFontSize = ReadPositive(reader, *w, "fontSize", p);
    }
    if (const Json* l = reader.Object(document, "levelGroup", "")) {
        const std::string p = "levelGroup";
        look.levelPosition = ReadPair(reader, *l, "position", p);
        look.levelSize = ReadSize(reader, *l, "size", p);
        look.levelFontSize = ReadPositive(reader, *l, "fontSize", p);
    }
    if (const Json* c = reader.Object(document, "coinCounter", "")) {
        const std::string p = "coinCounter";
        look.coinPosition = ReadPair(reader, *c, "position", p);
        look.coinSize = ReadSize(reader, *c, "size", p);
        look.coinIconSize = ReadSize(reader, *c, "iconSize", p);
        look.coinFontSize = ReadPositive(reader, *c, "fontSize", p);
    }
    if (const Json* f = reader.Object(document, "feedbackWord", "")) {
        const std::string p = "feedbackWord";
        look.feedbackPoint = ReadPair(reader, *f, "point", p);
        look.feedbackFontSize = ReadPositive(reader, *f, "fontSize", p);
        look.feedbackSeconds = ReadPositive(reader, *f, "seconds", p);
    }
    if (const Json* t = reader.Object(document, "tapToPlay", "")) {
        const std::string p = "tapToPlay";
        look.tapPosition = ReadPair(reader, *t, "position", p);
        look.tapSize = ReadSize(reader, *t, "size", p);
        look.tapFontSize = ReadPositive(reader, *t, "fontSize", p);
        look.tapLabel = reader.Text(*t, "label", p);
    }
    if (const Json* b = reader.Object(document, "progressBar", "")) look.barWidth = ReadPositive(reader, *b, "width", "progressBar");
    if (const Json* l = reader.Object(document, "letter", "")) look.letterFontSize = ReadPositive(reader, *l, "fontSize", "letter");
    if (const Json* c = reader.Object(document, "coinBlast", "")) {
        const std::string p = "coinBlast";
        look.coinPictureSize = ReadSize(reader, *c, "coinSize", p);
        look.velocityX = ReadPair(reader, *c, "velocityX", p);
        look.velocityY = ReadPair(reader, *c, "velocityY", p);
        look.coinScale = ReadPair(reader, *c, "scale", p);
        look.angularVelocity = ReadPair(reader, *c, "angularVelocity", p);
    }
    if (const Json* c = reader.Object(document, "curves", "")) {
        const std::string p = "curves";
        look.enterCurve = ReadSpeedCurve(reader, *c, "targetWordEnter", p);
        look.exitCurve = ReadSpeedCurve(reader, *c, "targetWordExit", p);
        look.coinCollectCurve = ReadSpeedCurve(reader, *c, "coinCollect", p);
    }
    return look;
}

// ---- building blocks

GameObject* Box(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*g);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

GameObject* Stretch(GameObject* parent, const char* name) {
    GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
    engine::RectTransform& rt = engine::RectTransform::Of(*g);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    return g;
}

engine::UIImage* Image(GameObject* g, Color color, engine::ShapeKind shape, float param = 0) {
    auto* image = g->AddComponent<engine::UIImage>();
    image->SetShape(shape, param);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(GameObject* g, const std::string& text, float size, Color color) {
    auto* t = g->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFont(engine::FONT_GAME);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return t;
}

// A gold diamond with a lighter facet.
void Diamond(GameObject* g, const PanelLook& look, Vector2 size) {
    Image(g, look.colors.coin, engine::ShapeKind::Diamond);
    Image(Box(g, "Shine", {0.5f, 0.5f}, {-size.x * 0.11f, size.y * 0.11f}, {size.x * 0.42f, size.y * 0.42f}),
          look.colors.coinShine, engine::ShapeKind::Diamond);
}

engine::TemplateRef BarPiece(const char* name, Color color) {
    return engine::MakeTemplate(name, [name, color](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
        engine::RectTransform::Of(*g);
        Image(g, color, engine::ShapeKind::RoundedRect, 0);
        return g;
    });
}

engine::TemplateRef CoinPicture(const PanelLook& look) {
    return engine::MakeTemplate("Coin", [look](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject("Coin", parent);
        engine::RectTransform::Of(*g).SetSizeDelta(look.coinPictureSize);
        Diamond(g, look, look.coinPictureSize);
        g->AddComponent<CoinEffectTileUI>();
        return g;
    });
}

// Pops in with a little overshoot, holds, then swells and fades out and removes itself.
std::shared_ptr<engine::AnimationClip> FeedbackClip(float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(FEEDBACK_STATE);
    engine::AnimationCurve scale;
    scale.AddKey(0.0f, 0.3f);
    scale.AddKey(0.16f, 1.15f);
    scale.AddKey(0.26f, 1.0f);
    scale.AddKey(seconds * 0.7f, 1.0f);
    scale.AddKey(seconds, 1.25f);
    clip->AddTrack("", engine::AnimatedProperty::Scale, scale);
    engine::AnimationCurve alpha;
    alpha.AddKey(0.0f, 0.0f);
    alpha.AddKey(0.1f, 1.0f);
    alpha.AddKey(seconds * 0.7f, 1.0f);
    alpha.AddKey(seconds, 0.0f);
    clip->AddTrack("", engine::AnimatedProperty::GroupAlpha, alpha);
    clip->SetLength(seconds);
    return clip;
}

engine::TemplateRef FeedbackWordTemplate(const PanelLook& look) {
    const std::shared_ptr<const engine::AnimationClip> clip = FeedbackClip(look.feedbackSeconds);
    return engine::MakeTemplate("FeedbackWord", [look, clip](GameObject* parent) {
        engine::Engine& e = engine::Engine::Current();
        GameObject* root = e.CreateGameObject("FeedbackWord", parent);
        const Vector2 size{look.feedbackFontSize * 4.4f, look.feedbackFontSize * 1.45f};
        engine::RectTransform::Of(*root).SetSizeDelta(size);
        // Never in the way of a tap on the field.
        root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        // A soft backdrop keeps the word readable over bright tiles.
        Image(Stretch(root, "Backdrop"), look.colors.feedbackBackdrop, engine::ShapeKind::RoundedRect, size.y * 0.5f);
        engine::Text* text = Label(Stretch(root, "Word"), "", look.feedbackFontSize, look.colors.feedback);
        auto* feedback = root->AddComponent<FeedbackWord>();
        feedback->SetText(text);
        auto* animator = root->AddComponent<engine::Animator>();
        animator->AddState(FEEDBACK_STATE, clip);
        animator->SetEntryState(FEEDBACK_STATE);
        auto* destroyer = root->AddComponent<DelayDestroyer>();
        destroyer->SetType(DelayDestroyer::Type::Animator);
        destroyer->SetAnim(animator);
        return root;
    });
}

engine::TemplateRef FlyingLetter(const PanelLook& look) {
    return engine::MakeTemplate("LetterEffect", [look](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject("LetterEffect", parent);
        engine::RectTransform::Of(*g).SetSizeDelta({look.letterFontSize * 1.4f, look.letterFontSize * 1.4f});
        Label(g, "", look.letterFontSize, look.colors.letter);
        return g;
    });
}

}  // namespace

ContentFile GamePlayPanelContentFile() { return ContentFileOf<PanelLook>(CONTENT_NAME); }

GamePlayPanel* BuildGamePlayPanel(GameObject& canvas) {
    const std::shared_ptr<const PanelLook> lookPtr = LoadAsset<PanelLook>(CONTENT_NAME);
    const PanelLook& look = *lookPtr;
    engine::Engine& e = engine::Engine::Current();
    e.BeginBatch();
    struct BatchEnd {
        engine::Engine& e;
        ~BatchEnd() { e.EndBatch(); }
    } batchEnd{e};

    GameObject* root = Stretch(&canvas, "GamePlayPanel");

    GameObject* barObject = Stretch(root, "ScreenEdgeProgressBar");
    auto* bar = barObject->AddComponent<ScreenEdgeProgressBar>();
    bar->SetBarBgPrefab(BarPiece("BarBg", look.colors.barBg));
    bar->SetBarFillPrefab(BarPiece("BarFill", look.colors.barFill));
    bar->SetWidth(look.barWidth);

    // Top bar: the level on the left, the coins on the right.
    GameObject* lvlGroup = Box(root, "LevelGroup", {0, 1}, look.levelPosition, look.levelSize);
    // The top bar is opaque and covers where tiles enter: a tap on it must not reach a hidden tile.
    Image(lvlGroup, look.colors.chip, engine::ShapeKind::RoundedRect, look.levelSize.y * 0.5f)->SetRaycastTarget(true);
    Label(Stretch(lvlGroup, "LevelText"), "Level 1", look.levelFontSize, look.colors.chipText);

    GameObject* coins = Box(root, "CoinCounter", {1, 1}, look.coinPosition, look.coinSize);
    Image(coins, look.colors.chip, engine::ShapeKind::RoundedRect, look.coinSize.y * 0.5f)->SetRaycastTarget(true);
    GameObject* coinIcon = Box(coins, "CoinTarget", {0, 0.5f}, {look.coinSize.y * 0.55f, 0}, look.coinIconSize);
    Diamond(coinIcon, look, look.coinIconSize);
    GameObject* amount = Box(coins, "Amount", {0, 0.5f}, {look.coinSize.y + (look.coinSize.x - look.coinSize.y) * 0.45f, 0},
                             {look.coinSize.x - look.coinSize.y, look.coinSize.y});
    Label(amount, "0", look.coinFontSize, look.colors.chipText);
    // Counts up while the word's coins are still flying in.
    amount->AddComponent<CoinsText>();

    // Dims the field while a word is presented; touches pass through to nothing beneath anyway.
    GameObject* fade = Stretch(root, "WordFadeBg");
    engine::UIImage* fadeImage = Image(fade, look.colors.fade, engine::ShapeKind::RoundedRect);
    fadeImage->SetAlpha(0.0f);
    fade->SetActive(false);

    GameObject* normalPoint = Box(root, "NormalWordPoint", {0.5f, 1}, look.normalWordPoint, {10, 10});
    GameObject* centerPoint = Box(root, "CenterWordPoint", {0.5f, 0.5f}, look.centerWordPoint, {10, 10});
    GameObject* feedbackPoint = Box(root, "FeedbackWordPoint", {0.5f, 0.5f}, look.feedbackPoint, {10, 10});

    GameObject* wordGroup = Box(root, "WordGroup", {0.5f, 1}, look.normalWordPoint, look.wordSize);
    Image(Stretch(wordGroup, "WordBg"), look.colors.wordNormal, engine::ShapeKind::RoundedRect, look.wordCornerRadius)
        ->SetRaycastTarget(true);
    Label(Stretch(wordGroup, "WordText"), "", look.wordFontSize, look.colors.wordText);

    GameObject* tap = Box(root, "TapToPlayBtn", {0.5f, 0.5f}, look.tapPosition, look.tapSize);
    Image(tap, look.colors.button, engine::ShapeKind::RoundedRect, look.tapSize.y * 0.5f)->SetRaycastTarget(true);
    auto* tapButton = tap->AddComponent<engine::Button>();
    Label(Stretch(tap, "Label"), look.tapLabel, look.tapFontSize, look.colors.buttonText);

    // Coins burst out of the word at its resting place and fly to the diamond.
    GameObject* emitter = Box(root, "CoinBlastEffect", {0.5f, 1}, look.normalWordPoint, {10, 10});
    auto* effect = emitter->AddComponent<CoinBlastEffect>();
    effect->SetCoinEffectTileUI(CoinPicture(look));
    effect->SetStartVelocityXRange(look.velocityX);
    effect->SetStartVelocityYRange(look.velocityY);
    effect->SetScaleRange(look.coinScale);
    effect->SetAngularVelocityRange(look.angularVelocity);

    auto* panel = root->AddComponent<GamePlayPanel>();
    panel->SetWordGroup(&engine::RectTransform::Of(*wordGroup));
    panel->SetNormalWordPoint(&engine::RectTransform::Of(*normalPoint));
    panel->SetCenterWordPoint(&engine::RectTransform::Of(*centerPoint));
    panel->SetWordFadeBg(fadeImage);
    panel->SetTapToPlayBtn(tapButton);
    panel->SetLvlGroup(&engine::RectTransform::Of(*lvlGroup));
    panel->SetFeedbackWordPoint(&engine::RectTransform::Of(*feedbackPoint));
    panel->SetFeedbackWordPrefab(FeedbackWordTemplate(look));
    panel->SetWordGroupSuccessAndFailColor({look.colors.success, look.colors.fail});
    panel->SetLevelProgressBar(bar);
    panel->SetCoinBlastEffect(effect);
    panel->SetCoinTarget(&engine::RectTransform::Of(*coinIcon));
    panel->SetCoinCollectCurve(look.coinCollectCurve);
    panel->SetTargetWordEnterCurve(look.enterCurve);
    panel->SetTargetWordExitCurve(look.exitCurve);
    panel->SetLetterEffectPrefab(FlyingLetter(look));
    panel->SetTypeSoundClip(engine::ClipLibrary::Get("Typewriter"));
    panel->SetThrowClip(engine::ClipLibrary::Get("Whoosh"));
    panel->SetCoinCollectClip(engine::ClipLibrary::Get("CoinTick"));
    panel->SetSuccessClip(engine::ClipLibrary::Get("Success"));
    panel->SetFailClip(engine::ClipLibrary::Get("Fail"));
    panel->SetTileClickClip(engine::ClipLibrary::Get("Click"));
    return panel;
}

}  // namespace game
