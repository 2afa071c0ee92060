#include "game/templates/SharedPanelsTemplate.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/BuildBatch.h"
#include "engine/app/Engine.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/menus/DailyRewardPanel.h"
#include "game/menus/RewardedVideo.h"
#include "game/menus/MenuNames.h"
#include "game/scenes/SceneKit.h"
#include "game/templates/SettingsPanelTemplate.h"
#include "game/ui/ButtonRow.h"
#include "game/ui/ConsentPanel.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/RatingPopUp.h"
#include "game/common/RotateAnim.h"
#include "game/ui/SharedUIManager.h"
#include "game/ui/PanelLook.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::HorizontalAlign;
using engine::Vector2;
using engine::VerticalAlign;

// Above any scene's own canvas.
constexpr int SHARED_CANVAS_SORT_ORDER = 100;

using game::PanelLook::BUTTON_GAP;
using game::PanelLook::BUTTON_HEIGHT;
using game::PanelLook::CARD_INSET;
using game::PanelLook::CARD_WIDTH;
using game::PanelLook::CARD_RADIUS;
constexpr float SINGLE_BUTTON_WIDTH = 460.0f;
constexpr float SHOW_SECONDS = game::PanelLook::POP_UP_SHOW_SECONDS;
constexpr float HIDE_SECONDS = game::PanelLook::POP_UP_HIDE_SECONDS;

struct Palette {
    static constexpr Color BACKDROP = game::PanelLook::BACKDROP;
    static constexpr Color CARD = game::PanelLook::CARD;
    static constexpr Color TITLE = game::PanelLook::TITLE;
    static constexpr Color MESSAGE = game::PanelLook::MESSAGE;
    static constexpr Color PRIMARY{0.98f, 0.55f, 0.20f, 1.0f};
    static constexpr Color SECONDARY = game::PanelLook::SECONDARY;
    static constexpr Color ON_PRIMARY = game::PanelLook::INK;  // 6.3:1 on the orange
    static constexpr Color ON_SECONDARY = game::PanelLook::ON_SECONDARY;
    static constexpr Color LINK{0.33f, 0.40f, 0.85f, 1.0f};
    static constexpr Color STAR{1.0f, 0.76f, 0.18f, 1.0f};
    static constexpr Color LOADING_BACK{0.165f, 0.133f, 0.447f, 1.0f};  // the menu's, so nothing flashes
    static constexpr Color ON_LOADING{1.0f, 1.0f, 1.0f, 1.0f};         // 13:1
    static constexpr Color DIAMOND{1.0f, 0.74f, 0.16f, 1.0f};
};

engine::Button& MakeButton(GameObject& row, const char* name, const char* text, bool primary) {
    GameObject& g = Node(row, name);
    RectTransform::Of(g).SetSizeDelta({SINGLE_BUTTON_WIDTH, BUTTON_HEIGHT});
    return PillButton(g, primary ? Palette::PRIMARY : Palette::SECONDARY, text, 58.0f,
                      primary ? Palette::ON_PRIMARY : Palette::ON_SECONDARY);
}

// Fades the whole panel (backdrop included) and lets the card grow in with a little overshoot.
// "Show" is also the entry state: the animator keeps the faded pose of its last "Hide" while the
// panel is off, and a panel switched on by other means must still come into view.
void AddAnimator(ShowHidable& panel, const char* cardPath) {
    engine::PanelClipLook look;
    look.scales = *cardPath != '\0';
    look.scaledPath = cardPath;
    look.showSeconds = SHOW_SECONDS;
    look.hideSeconds = HIDE_SECONDS;
    look.showFromScale = 0.88f;
    look.overshootScale = 1.03f;
    look.showSlope = 1.4f;
    look.hideToScale = 0.92f;
    look.showOnEntry = true;
    panel.anim = &engine::AddPanelAnimator(panel.GetGameObject(), look);
}

template <class P>
P& MakePanel(GameObject& parent, const char* name) {
    GameObject& g = Stretched(parent, name);
    P* panel = g.AddComponent<P>();
    g.SetActive(false);
    return *panel;
}

// A dimmed backdrop (which also keeps touches from whatever lies beneath) and a card.
GameObject& Card(GameObject& panel, float height) {
    GameObject& backdrop = Stretched(panel, "Backdrop");
    Fill(backdrop, Palette::BACKDROP);
    GameObject& card = Node(panel, "Card");
    RectTransform::Of(card).SetSizeDelta({CARD_WIDTH, height});
    Fill(card, Palette::CARD, CARD_RADIUS);
    return card;
}

engine::Text& Title(GameObject& card, const char* text, float fromTop) {
    GameObject& g = Node(card, "Title");
    Strip(g, true, CARD_INSET, 100.0f, fromTop);
    return Label(g, text, 72.0f, Palette::TITLE);
}

engine::Text& Message(GameObject& card, const char* text, float top, float bottom) {
    GameObject& g = Node(card, "Message");
    Stretch(g, CARD_INSET, CARD_INSET, bottom, top);
    return Label(g, text, 46.0f, Palette::MESSAGE);
}

GameObject& Row(GameObject& card, float fromBottom) {
    GameObject& g = Node(card, "Buttons");
    Strip(g, false, CARD_INSET, BUTTON_HEIGHT, fromBottom);
    g.AddComponent<ButtonRow>()->SetLook({BUTTON_HEIGHT, BUTTON_GAP, SINGLE_BUTTON_WIDTH, Palette::PRIMARY,
                                          Palette::SECONDARY, Palette::ON_PRIMARY, Palette::ON_SECONDARY});
    return g;
}

PopUpPanel& BuildPopUp(GameObject& root) {
    auto& panel = MakePanel<PopUpPanel>(root, "PopUpPanel");
    GameObject& card = Card(panel.GetGameObject(), 760.0f);
    panel.SetTitleText(&Title(card, "", 70.0f));
    panel.SetMessageText(&Message(card, "", 190.0f, 260.0f));
    GameObject& row = Row(card, CARD_INSET);
    // Slot 0 is the way back ("No"), the last slot the way forward ("Yes", or "Ok" alone).
    panel.SetButtons({&MakeButton(row, "Button0", "", false), &MakeButton(row, "Button1", "", true)});
    AddAnimator(panel, "Card");
    return panel;
}

RatingPopUp& BuildRatingPopUp(GameObject& root) {
    auto& panel = MakePanel<RatingPopUp>(root, "RatingPopUp");
    GameObject& card = Card(panel.GetGameObject(), 860.0f);
    // Gold on white would read at 1.6:1; on a navy pill the stars shine.
    GameObject& stars = Box(card, "Stars", TOP_CENTER, {0.0f, -115.0f}, {600.0f, 124.0f});
    Fill(stars, Palette::ON_PRIMARY, 62.0f);
    Label(Stretched(stars, "Label"), "\u2605\u2605\u2605\u2605\u2605", 96.0f, Palette::STAR, engine::FONT_FALLBACK);
    Title(card, "Enjoying the game?", 190.0f);
    Message(card, "A quick rating helps us\nmake more words for you.", 300.0f, 260.0f);
    GameObject& row = Row(card, CARD_INSET);
    MakeButton(row, "Later", "Later", false).onClick.Add(&panel, &RatingPopUp::OnClickLater);
    MakeButton(row, "Rate", "Rate", true).onClick.Add(&panel, &RatingPopUp::OnClickRate);
    AddAnimator(panel, "Card");
    return panel;
}

ConsentPanel& BuildConsentPanel(GameObject& root) {
    auto& panel = MakePanel<ConsentPanel>(root, "ConsentPanel");
    GameObject& card = Card(panel.GetGameObject(), 900.0f);
    Title(card, "Your privacy", 70.0f);
    Message(card, "We use data from this device\nto show ads that suit you.\nIs that all right?", 180.0f,
            390.0f);
    GameObject& privacy = Node(card, "PrivacyPolicy");
    Strip(privacy, false, CARD_INSET, BUTTON_HEIGHT, CARD_INSET + BUTTON_HEIGHT + 30.0f);
    auto* privacyButton = privacy.AddComponent<engine::Button>();
    GameObject& link = Stretched(privacy, "Label");
    // A plain link: the label's whole rectangle takes the tap.
    engine::Text& linkLabel = Label(link, "Privacy Policy", 48.0f, Palette::LINK);
    linkLabel.SetRaycastTarget(true);
    privacyButton->SetTargetGraphic(&linkLabel);
    privacyButton->onClick.Add(&panel, &ConsentPanel::OnClickPrivacy);
    panel.SetPrivatePolicyButton(privacyButton);
    GameObject& row = Row(card, CARD_INSET);
    MakeButton(row, "No", "No", false).onClick.Add(&panel, &ConsentPanel::OnClickNo);
    MakeButton(row, "Yes", "Yes", true).onClick.Add(&panel, &ConsentPanel::OnClickYes);
    AddAnimator(panel, "Card");
    return panel;
}

// A gift, the amount in diamonds, and "Collect" beside "Watch x2" (which only a ready video shows).
DailyRewardPanel& BuildDailyRewardPanel(GameObject& root) {
    auto& panel = MakePanel<DailyRewardPanel>(root, "DailyRewardPanel");
    GameObject& card = Card(panel.GetGameObject(), 1040.0f);
    GameObject& halo = Box(card, "Halo", TOP_CENTER, {0.0f, -190.0f}, {240.0f, 240.0f});
    Fill(halo, Palette::PRIMARY).SetShape(engine::ShapeKind::Circle);
    Label(Stretched(halo, "Gift"), "\uF2A1", 150.0f, Palette::ON_PRIMARY, engine::FONT_ICONS);
    Title(card, "Daily Reward", 340.0f);
    GameObject& amount = Node(card, "Amount");
    Strip(amount, true, CARD_INSET, 150.0f, 460.0f);
    GameObject& diamond = Box(amount, "Diamond", CENTER, {-90.0f, 0.0f}, {84.0f, 112.0f});
    Fill(diamond, Palette::DIAMOND).SetShape(engine::ShapeKind::Diamond);
    engine::Text& coins = Label(Box(amount, "Coins", CENTER, {110.0f, 0.0f}, {260.0f, 150.0f}), "0", 120.0f, Palette::TITLE);
    coins.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    panel.SetCoinsText(&coins);
    engine::Text& message = Message(card, "Come back every day for more.", 620.0f, 300.0f);
    message.SetMayShow(RewardedVideo::NOT_WATCHED);
    panel.SetMessageText(&message);
    GameObject& row = Row(card, CARD_INSET);
    panel.SetCollectButton(&MakeButton(row, MainMenu::MenuNames::COLLECT_BUTTON, "Collect", false));
    panel.SetDoubleButton(&MakeButton(row, MainMenu::MenuNames::DOUBLE_BUTTON, "Watch x2", true));
    AddAnimator(panel, "Card");
    return panel;
}

LoadingPanel& BuildLoadingPanel(GameObject& root) {
    auto& panel = MakePanel<LoadingPanel>(root, "LoadingPanel");
    GameObject& g = panel.GetGameObject();
    Fill(g, Palette::LOADING_BACK);  // opaque: the scene changes behind it
    GameObject& spinner = Box(g, "Spinner", CENTER, {0.0f, 60.0f}, {180.0f, 180.0f});
    // Anticlockwise, so the brightest dot leads and the fading ones trail.
    spinner.AddComponent<RotateAnim>()->SetSpeed(300.0f);
    constexpr int DOTS = 8;
    for (int i = 0; i < DOTS; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / DOTS;
        GameObject& dot =
            Box(spinner, "Dot" + std::to_string(i), CENTER, {75.0f * std::cos(angle), 75.0f * std::sin(angle)}, {34.0f, 34.0f});
        Image(dot, {1.0f, 1.0f, 1.0f, 0.25f + 0.75f * static_cast<float>(i) / (DOTS - 1)}, engine::ShapeKind::Circle);
    }
    Label(Box(g, "Label", CENTER, {0.0f, -120.0f}, {800.0f, 100.0f}), "Loading...", 60.0f, Palette::ON_LOADING);
    AddAnimator(panel, "");
    return panel;
}

}  // namespace

SharedUIManager& BuildSharedPanels(engine::Engine& engine) {
    if (SharedUIManager* existing = SharedUIManager::Instance()) return *existing;
    const engine::BuildBatch batch(engine);
    GameObject& root = *engine.CreateGameObject("SharedUI");
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortOrder(SHARED_CANVAS_SORT_ORDER);
    canvas->SetMatchWidthOrHeight(0.5f);
    auto* manager = root.AddComponent<SharedUIManager>();
    manager->SetConsentPanel(&BuildConsentPanel(root));
    manager->SetRatingPopUp(&BuildRatingPopUp(root));
    manager->SetDailyRewardPanel(&BuildDailyRewardPanel(root));
    SettingsPanel& settings = BuildSettingsPanel(root);
    AddAnimator(settings, "Card");
    manager->SetSettingsPanel(&settings);
    manager->SetPopUpPanel(&BuildPopUp(root));
    manager->SetLoadingPanel(&BuildLoadingPanel(root));
    return *manager;
}

}  // namespace game
