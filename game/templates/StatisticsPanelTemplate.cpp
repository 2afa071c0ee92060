#include "game/templates/StatisticsPanelTemplate.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/records/ShareButton.h"
#include "game/records/ShareText.h"
#include "game/records/StatisticsPanel.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PanelLook.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr float CARD_HEIGHT = 1520.0f;
using PanelLook::BACKDROP;
using PanelLook::CARD_RADIUS;
constexpr Color WON{0.075f, 0.478f, 0.271f, 1.0f};    // white marks read at 5.3:1
constexpr Color LOST{0.784f, 0.212f, 0.290f, 1.0f};   // and at 5.6:1
constexpr Color NO_QUIZ{0.91f, 0.90f, 0.96f, 1.0f};
constexpr Color BAR{0.36f, 0.27f, 0.80f, 1.0f};
constexpr const char* ICON_CLOSE = "\uF156";
constexpr const char* DIGITS = "0123456789";

// A line of text across the card, `fromTop` below its top edge.
engine::Text& Line(GameObject& card, const char* name, float fromTop, float height, const char* text,
                   float size, const Color& color) {
    GameObject& g = Box(card, name, TOP_CENTER, {0.0f, -(fromTop + height * 0.5f)}, {PanelLook::CARD_WIDTH - 2 * PanelLook::CARD_INSET, height});
    return Label(g, text, size, color);
}

engine::Text& Figure(GameObject& card, const char* name, float x, const char* caption) {
    GameObject& column = Box(card, name, TOP_CENTER, {x, -300.0f}, {190.0f, 200.0f});
    engine::Text& number = Label(Box(column, "Number", TOP_CENTER, {0.0f, -60.0f}, {190.0f, 120.0f}), "0", 96.0f, PanelLook::TITLE);
    number.SetMayShow(DIGITS);
    Label(Box(column, "Caption", TOP_CENTER, {0.0f, -160.0f}, {190.0f, 70.0f}), caption, 36.0f, PanelLook::MESSAGE);
    return number;
}

}  // namespace

StatisticsPanel& BuildStatisticsPanel(GameObject& canvas) {
    const engine::BuildBatch batch(canvas.GetEngine());
    GameObject& root = Stretched(canvas, "StatisticsPanel");
    auto* panel = root.AddComponent<StatisticsPanel>();
    Fill(Stretched(root, "Backdrop"), BACKDROP);
    GameObject& card = Node(root, "Card");
    RectTransform::Of(card).SetSizeDelta({PanelLook::CARD_WIDTH, CARD_HEIGHT});
    Fill(card, PanelLook::CARD, CARD_RADIUS);

    GameObject& close = Box(card, "CloseButton", TOP_RIGHT, {-96.0f, -96.0f}, {144.0f, 144.0f});
    Fill(close, PanelLook::SECONDARY).SetShape(engine::ShapeKind::Circle);
    Label(Stretched(close, "Icon"), ICON_CLOSE, 72.0f, PanelLook::TITLE, engine::FONT_ICONS);
    close.AddComponent<engine::Button>()->onClick.Add(static_cast<ShowHidable*>(panel), &ShowHidable::Exit);

    Line(card, "Title", 60.0f, 100.0f, "Statistics", 72.0f, PanelLook::TITLE);
    const char* captions[] = {"Played", "Win %", "Streak", "Best streak"};
    for (int i = 0; i < 4; ++i)
        panel->SetFigure(static_cast<StatisticsPanel::Figure>(i),
                         &Figure(card, (std::string("Figure") + std::to_string(i)).c_str(), -285.0f + 190.0f * static_cast<float>(i), captions[i]));
    GameObject& words = Box(card, "Words", TOP_CENTER, {0.0f, -465.0f}, {760.0f, 70.0f});
    engine::Text& wordsCaption = Label(Box(words, "Caption", MIDDLE_LEFT, {250.0f, 0.0f}, {500.0f, 70.0f}), "Words completed", 44.0f, PanelLook::MESSAGE);
    wordsCaption.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    engine::Text& wordsNumber = Label(Box(words, "Number", MIDDLE_LEFT, {630.0f, 0.0f}, {260.0f, 70.0f}), "0", 56.0f, PanelLook::TITLE);
    wordsNumber.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    wordsNumber.SetMayShow(DIGITS);
    panel->SetFigure(StatisticsPanel::WORDS, &wordsNumber);

    Line(card, "WeekTitle", 540.0f, 60.0f, "Daily quiz, the last 7 days", 44.0f, PanelLook::TITLE);
    for (int d = 0; d < Statistics::WEEK; ++d) {
        GameObject& cell = Box(card, std::string("Day") + std::to_string(d), TOP_CENTER,
                               {-336.0f + 112.0f * static_cast<float>(d), -668.0f}, {96.0f, 96.0f});
        engine::UIImage& face = Image(cell, NO_QUIZ, engine::ShapeKind::RoundedRect, 22.0f);
        engine::Text& mark = Label(Stretched(cell, "Mark"), "", 64.0f, PanelLook::CARD, engine::FONT_ICONS);
        mark.SetMayShow("\uF12C\uF156");
        panel->SetDay(d, {&face, &mark});
    }
    Line(card, "Today", 722.0f, 44.0f, "six days ago \xE2\x80\xA6 today", 32.0f, PanelLook::MESSAGE);

    Line(card, "ChartTitle", 800.0f, 60.0f, "Lost games, by words completed", 44.0f, PanelLook::TITLE);
    for (int b = 0; b < Statistics::LOST_BUCKETS; ++b) {
        const float x = -342.0f + 76.0f * static_cast<float>(b);
        engine::Text& count = Label(Box(card, std::string("Count") + std::to_string(b), TOP_CENTER, {x, -905.0f}, {76.0f, 50.0f}),
                                    "0", 34.0f, PanelLook::MESSAGE);
        count.SetMayShow(DIGITS);
        GameObject& bar = Box(card, std::string("Bar") + std::to_string(b), TOP_CENTER, {x, -1160.0f}, {56.0f, 8.0f});
        RectTransform::Of(bar).SetPivot({0.5f, 0.0f});  // grows up from the baseline
        Image(bar, BAR, engine::ShapeKind::RoundedRect, 10.0f);
        Label(Box(card, std::string("Words") + std::to_string(b), TOP_CENTER, {x, -1195.0f}, {76.0f, 50.0f}),
              b == Statistics::LOST_BUCKETS - 1 ? std::to_string(b) + "+" : std::to_string(b), 34.0f, PanelLook::MESSAGE);
        panel->SetBar(b, {&RectTransform::Of(bar), &count});
    }

    GameObject& share = Box(card, "ShareButton", {0.5f, 0.0f}, {0.0f, PanelLook::CARD_INSET + PanelLook::BUTTON_HEIGHT * 0.5f},
                            {460.0f, PanelLook::BUTTON_HEIGHT});
    SharePillButton(share, PanelLook::GOLD, 58.0f, PanelLook::INK,
                    [] { return ShareText::Today(engine::Engine::Current().WallClock().NowTicks()); });

    panel->SetLook({WON, LOST, NO_QUIZ});
    engine::PanelClipLook look;
    look.scaledPath = "Card";
    look.showSeconds = PanelLook::POP_UP_SHOW_SECONDS;
    look.hideSeconds = PanelLook::POP_UP_HIDE_SECONDS;
    look.showOnEntry = true;
    panel->anim = &engine::AddPanelAnimator(root, look);
    root.SetActive(false);
    return *panel;
}

}  // namespace game
