#include "game/templates/GamePlayPanelTemplate.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/assets/Json.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"  // DelayDestroyer's setters need both effect types whole
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/common/DelayDestroyer.h"
#include "game/content/ContentCheck.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentValues.h"
#include "game/content/PlayLimits.h"
#include "game/gameplay/FieldSettings.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/hud/FeedbackWord.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/PlayGlyphs.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/menus/CoinsText.h"
#include "game/scenes/SceneKit.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Json = engine::Json;

constexpr const char* CONTENT_NAME = "GamePlayPanel";
constexpr const char* FIRST_LEVEL_TEXT = "Level 1";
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


// The panel's colours, in the order they are read.
constexpr std::pair<const char*, Color PanelLook::Colors::*> COLOR_KEYS[] = {
    {"wordNormal", &PanelLook::Colors::wordNormal},
    {"success", &PanelLook::Colors::success},
    {"fail", &PanelLook::Colors::fail},
    {"wordText", &PanelLook::Colors::wordText},
    {"fade", &PanelLook::Colors::fade},
    {"chip", &PanelLook::Colors::chip},
    {"chipText", &PanelLook::Colors::chipText},
    {"coin", &PanelLook::Colors::coin},
    {"coinShine", &PanelLook::Colors::coinShine},
    {"button", &PanelLook::Colors::button},
    {"buttonText", &PanelLook::Colors::buttonText},
    {"barBg", &PanelLook::Colors::barBg},
    {"barFill", &PanelLook::Colors::barFill},
    {"feedback", &PanelLook::Colors::feedback},
    {"feedbackBackdrop", &PanelLook::Colors::feedbackBackdrop},
    {"letter", &PanelLook::Colors::letter},
};

// Canvas units are laid out for the default reference size, which every screen shows whole.
constexpr float HALF_WIDTH = engine::Canvas::DEFAULT_REFERENCE_WIDTH / 2, HALF_HEIGHT = engine::Canvas::DEFAULT_REFERENCE_HEIGHT / 2;
constexpr Limits ACROSS{-HALF_WIDTH, HALF_WIDTH};
constexpr Limits FROM_CENTER{-HALF_HEIGHT, HALF_HEIGHT}, FROM_TOP{-2 * HALF_HEIGHT, 0};

// A point of the panel that must lie on the screen: `key` of `place`, anchored as `down` says.
void RequireOnScreen(ContentReader& reader, const Vector2& point, const Place& place, const char* key,
                     Limits down, const char* why) {
    const Place at = ContentReader::Field(place, key);
    if (reader.Within(point.x, ACROSS, ContentReader::Item(at, 0), why)) reader.Within(point.y, down, ContentReader::Item(at, 1), why);
}

PanelLook PanelLook::Read(const Json& document, ContentReader& reader) {
    PanelLook look;
    if (const Json* c = reader.Object(document, "colors", "")) {
        const Place p = "colors";
        Colors& k = look.colors;
        const size_t problemsBefore = reader.Problems().size();
        for (const auto& [key, field] : COLOR_KEYS) k.*field = ReadColor(reader, *c, key, p);
        // The word is read on its pill in all three states (once the colours themselves are sound).
        if (reader.Problems().size() == problemsBefore)
            for (const auto& [key, back] : {std::pair{"wordNormal", k.wordNormal}, std::pair{"success", k.success},
                                            std::pair{"fail", k.fail}})
                RequireTextContrast(reader, ContentReader::Field(p, key), "the word's letters", k.wordText, back);
    }
    if (const Json* w = reader.Object(document, "wordGroup", "")) {
        const Place p = "wordGroup";
        look.normalWordPoint = ReadPair(reader, *w, "normalPoint", p);
        look.centerWordPoint = ReadPair(reader, *w, "centerPoint", p);
        look.wordSize = ReadSize(reader, *w, "size", p);
        look.wordCornerRadius = reader.Number(*w, "cornerRadius", p);
        look.wordFontSize = ReadPositive(reader, *w, "fontSize", p);
        if (!reader.HasProblems()) {
            RequireOnScreen(reader, look.normalWordPoint, p, "normalPoint", FROM_TOP, "the word to spell would be off the screen");
            RequireOnScreen(reader, look.centerWordPoint, p, "centerPoint", FROM_CENTER, "the word would be presented off the screen");
            // The pill holds the longest word the categories may hold.
            using namespace PlayLimits;
            const float needed = static_cast<float>(MAX_WORD_LETTERS) * MEAN_CAPITAL_EM * look.wordFontSize / WORD_PILL_FILL;
            if (look.wordSize.x < needed)
                reader.Problem(ContentReader::Field(p, "size"),
                               "a width of " + std::to_string(static_cast<int>(look.wordSize.x)) + " holds fewer than " +
                                   std::to_string(MAX_WORD_LETTERS) + " letters at font size " +
                                   std::to_string(static_cast<int>(look.wordFontSize)) + ": needs " +
                                   std::to_string(static_cast<int>(std::ceil(needed))) + " or a smaller font");
        }
    }
    if (const Json* l = reader.Object(document, "levelGroup", "")) {
        const Place p = "levelGroup";
        look.levelPosition = ReadPair(reader, *l, "position", p);
        look.levelSize = ReadSize(reader, *l, "size", p);
        look.levelFontSize = ReadPositive(reader, *l, "fontSize", p);
    }
    if (const Json* c = reader.Object(document, "coinCounter", "")) {
        const Place p = "coinCounter";
        look.coinPosition = ReadPair(reader, *c, "position", p);
        look.coinSize = ReadSize(reader, *c, "size", p);
        look.coinIconSize = ReadSize(reader, *c, "iconSize", p);
        look.coinFontSize = ReadPositive(reader, *c, "fontSize", p);
    }
    if (const Json* f = reader.Object(document, "feedbackWord", "")) {
        const Place p = "feedbackWord";
        look.feedbackPoint = ReadPair(reader, *f, "point", p);
        look.feedbackFontSize = ReadPositive(reader, *f, "fontSize", p);
        look.feedbackSeconds = ReadPositive(reader, *f, "seconds", p);
    }
    if (const Json* t = reader.Object(document, "tapToPlay", "")) {
        const Place p = "tapToPlay";
        look.tapPosition = ReadPair(reader, *t, "position", p);
        look.tapSize = ReadSize(reader, *t, "size", p);
        look.tapFontSize = ReadPositive(reader, *t, "fontSize", p);
        look.tapLabel = reader.Text(*t, "label", p);
        // A game carried on from a won level waits for this button.
        if (!reader.HasProblems())
            RequireOnScreen(reader, look.tapPosition, p, "position", FROM_CENTER,
                            "off the screen, a game carried on from a won level could never start");
    }
    if (const Json* b = reader.Object(document, "progressBar", "")) look.barWidth = ReadPositive(reader, *b, "width", "progressBar");
    if (const Json* l = reader.Object(document, "letter", "")) look.letterFontSize = ReadPositive(reader, *l, "fontSize", "letter");
    if (const Json* c = reader.Object(document, "coinBlast", "")) {
        const Place p = "coinBlast";
        look.coinPictureSize = ReadSize(reader, *c, "coinSize", p);
        look.velocityX = ReadPair(reader, *c, "velocityX", p);
        look.velocityY = ReadPair(reader, *c, "velocityY", p);
        look.coinScale = ReadPair(reader, *c, "scale", p);
        look.angularVelocity = ReadPair(reader, *c, "angularVelocity", p);
    }
    if (const Json* c = reader.Object(document, "curves", "")) {
        const Place p = "curves";
        look.enterCurve = ReadSpeedCurve(reader, *c, "targetWordEnter", p);
        look.exitCurve = ReadSpeedCurve(reader, *c, "targetWordExit", p);
        look.coinCollectCurve = ReadSpeedCurve(reader, *c, "coinCollect", p);
    }
    return look;
}

// ---- templates

engine::TemplateRef CoinPicture(const PanelLook& look) {
    return engine::MakeTemplate("Coin", [look](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject("Coin", parent);
        engine::RectTransform::Of(*g).SetSizeDelta(look.coinPictureSize);
        Diamond(*g, look.colors.coin, look.colors.coinShine, look.coinPictureSize);
        g->AddComponent<CoinEffectTileUI>();
        return g;
    });
}

// Pops in with a little overshoot, holds, then swells and fades out and removes itself.
engine::AnimationCurve FeedbackScale(float seconds) {
    engine::AnimationCurve scale;
    scale.AddKey(0.0f, 0.3f);
    scale.AddKey(0.16f, 1.15f);
    scale.AddKey(0.26f, 1.0f);
    scale.AddKey(seconds * 0.7f, 1.0f);
    scale.AddKey(seconds, 1.25f);
    return scale;
}

Vector2 FeedbackScaleRange(float seconds) {
    Vector2 range;
    FeedbackScale(seconds).ValueRange(range.x, range.y);
    return range;
}

std::shared_ptr<engine::AnimationClip> FeedbackClip(float seconds) {
    auto clip = engine::AnimationClip::Make(FEEDBACK_STATE);
    clip->AddTrack("", engine::AnimatedProperty::Scale, FeedbackScale(seconds));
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
        GameObject& root = *engine::Engine::Current().CreateGameObject("FeedbackWord", parent);
        const Vector2 size{look.feedbackFontSize * 4.4f, look.feedbackFontSize * 1.45f};
        engine::RectTransform::Of(root).SetSizeDelta(size);
        // Never in the way of a tap on the field.
        root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        // A soft backdrop keeps the word readable over bright tiles.
        Image(Stretched(root, "Backdrop"), look.colors.feedbackBackdrop, engine::ShapeKind::RoundedRect, size.y * 0.5f);
        engine::Text& text = Label(Stretched(root, "Word"), "", look.feedbackFontSize, look.colors.feedback);
        root.AddComponent<FeedbackWord>()->SetText(&text);
        auto* animator = root.AddComponent<engine::Animator>();
        animator->AddState(FEEDBACK_STATE, clip);
        animator->SetEntryState(FEEDBACK_STATE);
        auto* destroyer = root.AddComponent<DelayDestroyer>();
        destroyer->SetType(DelayDestroyer::Type::Animator);
        destroyer->SetAnim(animator);
        return &root;
    });
}

engine::TemplateRef FlyingLetter(const PanelLook& look) {
    return engine::MakeTemplate("LetterEffect", [look](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject("LetterEffect", parent);
        engine::RectTransform::Of(*g).SetSizeDelta({look.letterFontSize * 1.4f, look.letterFontSize * 1.4f});
        Label(*g, "", look.letterFontSize, look.colors.letter);
        return g;
    });
}

}  // namespace

int WarmPlayGlyphsAhead(engine::Engine& engine, int part) {
    if (!engine.Atlas() || !engine.DrawEveryFrame()) return 0;
    return PlayGlyphs::WarmAnyLevelPart(engine, PlayGlyphSizesAhead(engine), part);
}

PlayGlyphs::AnyLevel PlayGlyphSizesAhead(const engine::Engine& engine) {
    const std::shared_ptr<const PanelLook> look = LoadAsset<PanelLook>(CONTENT_NAME);
    // The panel sits on a canvas of the defaults, narrowed to the play area, as the game scene lays it.
    const float w = static_cast<float>(engine.ScreenWidth()), h = static_cast<float>(engine.ScreenHeight());
    const float scale = engine::Canvas::ScaleFor(
        engine::Canvas::AreaFor(w, h, FieldSettings::PLAY_AREA_ASPECT),
        {engine::Canvas::DEFAULT_REFERENCE_WIDTH, engine::Canvas::DEFAULT_REFERENCE_HEIGHT}, 0.0f);
    PlayGlyphs::AnyLevel sizes;
    sizes.font = engine::FONT_GAME;
    sizes.word = look->wordFontSize * scale;
    sizes.level = look->levelFontSize * scale;
    sizes.levelText = FIRST_LEVEL_TEXT;
    sizes.announcement = look->feedbackFontSize * scale;
    sizes.announcementScales = FeedbackScaleRange(look->feedbackSeconds);
    sizes.flyingLetter = look->letterFontSize * scale;
    sizes.tilePixelsPerUnit = PlayGlyphs::TilePixelsPerUnit(engine);
    return sizes;
}

ContentFile GamePlayPanelContentFile() { return ContentFileOf<PanelLook>(CONTENT_NAME); }

GamePlayPanel* BuildGamePlayPanel(GameObject& canvas) {
    const std::shared_ptr<const PanelLook> lookPtr = LoadAsset<PanelLook>(CONTENT_NAME);
    const PanelLook& look = *lookPtr;
    const engine::BuildBatch batch(canvas.GetEngine());
    const auto rect = [](GameObject& g) { return &engine::RectTransform::Of(g); };

    GameObject& root = Stretched(canvas, "GamePlayPanel");

    auto* bar = Stretched(root, "ScreenEdgeProgressBar").AddComponent<ScreenEdgeProgressBar>();
    bar->SetBarBgPrefab(ImageTemplate("BarBg", look.colors.barBg));
    bar->SetBarFillPrefab(ImageTemplate("BarFill", look.colors.barFill));
    bar->SetWidth(look.barWidth);

    // Top bar: the level on the left, the coins on the right.
    GameObject& lvlGroup = Box(root, "LevelGroup", TOP_LEFT, look.levelPosition, look.levelSize);
    // The top bar is opaque and covers where tiles enter: a tap on it must not reach a hidden tile.
    Fill(lvlGroup, look.colors.chip, look.levelSize.y * 0.5f);
    engine::Text& levelText = Label(Stretched(lvlGroup, "LevelText"), FIRST_LEVEL_TEXT, look.levelFontSize, look.colors.chipText);

    GameObject& coins = Box(root, "CoinCounter", TOP_RIGHT, look.coinPosition, look.coinSize);
    Fill(coins, look.colors.chip, look.coinSize.y * 0.5f);
    GameObject& coinIcon = Box(coins, "CoinTarget", MIDDLE_LEFT, {look.coinSize.y * 0.55f, 0}, look.coinIconSize);
    Diamond(coinIcon, look.colors.coin, look.colors.coinShine, look.coinIconSize);
    GameObject& amount =
        Box(coins, "Amount", MIDDLE_LEFT, {look.coinSize.y + (look.coinSize.x - look.coinSize.y) * 0.45f, 0},
            {look.coinSize.x - look.coinSize.y, look.coinSize.y});
    Label(amount, "0", look.coinFontSize, look.colors.chipText);
    // Counts up while the word's coins are still flying in.
    amount.AddComponent<CoinsText>();

    // Dims the field while a word is presented; touches pass through to nothing beneath anyway.
    GameObject& fade = Stretched(root, "WordFadeBg");
    engine::UIImage& fadeImage = Image(fade, look.colors.fade);
    fadeImage.SetAlpha(0.0f);
    fade.SetActive(false);

    GameObject& normalPoint = Box(root, "NormalWordPoint", TOP_CENTER, look.normalWordPoint, {10, 10});
    GameObject& centerPoint = Box(root, "CenterWordPoint", CENTER, look.centerWordPoint, {10, 10});
    GameObject& feedbackPoint = Box(root, "FeedbackWordPoint", CENTER, look.feedbackPoint, {10, 10});

    GameObject& wordGroup = Box(root, "WordGroup", TOP_CENTER, look.normalWordPoint, look.wordSize);
    Fill(Stretched(wordGroup, "WordBg"), look.colors.wordNormal, look.wordCornerRadius);
    engine::Text& wordText = Label(Stretched(wordGroup, "WordText"), "", look.wordFontSize, look.colors.wordText);

    GameObject& tap = Box(root, "TapToPlayBtn", CENTER, look.tapPosition, look.tapSize);
    auto* tapButton = &PillButton(tap, look.colors.button, look.tapLabel.c_str(), look.tapFontSize, look.colors.buttonText);

    // Coins burst out of the word at its resting place and fly to the diamond.
    auto* effect = Box(root, "CoinBlastEffect", TOP_CENTER, look.normalWordPoint, {10, 10}).AddComponent<CoinBlastEffect>();
    effect->SetCoinEffectTileUI(CoinPicture(look));
    effect->SetStartVelocityXRange(look.velocityX);
    effect->SetStartVelocityYRange(look.velocityY);
    effect->SetScaleRange(look.coinScale);
    effect->SetAngularVelocityRange(look.angularVelocity);

    auto* panel = root.AddComponent<GamePlayPanel>();
    panel->SetWordGroup(rect(wordGroup));
    panel->SetNormalWordPoint(rect(normalPoint));
    panel->SetCenterWordPoint(rect(centerPoint));
    panel->SetWordFadeBg(&fadeImage);
    panel->SetTapToPlayBtn(tapButton);
    panel->SetLvlGroup(rect(lvlGroup));
    panel->SetFeedbackWordPoint(rect(feedbackPoint));
    panel->SetFeedbackWordPrefab(FeedbackWordTemplate(look));
    panel->SetWordGroupSuccessAndFailColor({look.colors.success, look.colors.fail});
    panel->SetLevelProgressBar(bar);
    panel->SetCoinBlastEffect(effect);
    panel->SetCoinTarget(rect(coinIcon));
    panel->SetCoinCollectCurve(look.coinCollectCurve);
    panel->SetTargetWordEnterCurve(look.enterCurve);
    panel->SetTargetWordExitCurve(look.exitCurve);
    panel->SetLetterEffectPrefab(FlyingLetter(look));
    panel->SetTypeSoundClip(engine::ClipLibrary::Get("Typewriter"));
    panel->SetThrowClip(engine::ClipLibrary::Get("Whoosh"));
    panel->SetThrowBackClip(engine::ClipLibrary::Get("WhooshDown"));
    panel->SetCoinCollectClip(engine::ClipLibrary::Get("CoinTick"));
    panel->SetSuccessClip(engine::ClipLibrary::Get("Success"));
    panel->SetFailClip(engine::ClipLibrary::Get("Fail"));
    panel->SetTileClickClip(engine::ClipLibrary::Get("Click"));

    auto* glyphs = root.AddComponent<PlayGlyphs>();
    glyphs->SetLabels(&wordText, &levelText);
    glyphs->SetAnnouncement(look.feedbackFontSize, FeedbackScaleRange(look.feedbackSeconds));
    glyphs->SetFlyingLetterSize(look.letterFontSize);
    return panel;
}

}  // namespace game
