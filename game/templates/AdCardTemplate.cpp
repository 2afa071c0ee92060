#include "game/templates/AdCardTemplate.h"

#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdCard.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SimpleScreen.h"

namespace game {

namespace {
constexpr int AD_CANVAS_SORT_ORDER = 200;  // above the shared panels
constexpr engine::Color BACKDROP{0.08f, 0.07f, 0.12f, 1.0f};
constexpr engine::Color PANEL{0.16f, 0.15f, 0.24f, 1.0f};
constexpr engine::Color TEXT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color SOFT_TEXT{0.80f, 0.80f, 0.88f, 1.0f};  // 8:1 on the panel
}  // namespace

AdCard& BuildAdCard(engine::GameObject& parent) {
    engine::GameObject& root = Stretched(parent, "AdCard");
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortOrder(AD_CANVAS_SORT_ORDER);
    canvas->SetMatchWidthOrHeight(0.5f);
    Fill(Stretched(root, "Backdrop"), BACKDROP);  // takes the touches
    Image(Box(root, "Screen", CENTER, {0.0f, 0.0f}, {960.0f, 1100.0f}), PANEL, engine::ShapeKind::RoundedRect, 60.0f);

    auto* card = root.AddComponent<AdCard>();
    card->SetTitleText(&SimpleScreen::Line(root, "Title", "Advertisement", 380.0f, 90.0f, TEXT));
    SimpleScreen::Line(root, "Note", "A stand-in for a real ad", 260.0f, 46.0f, SOFT_TEXT);
    card->SetCountdownText(&SimpleScreen::Line(root, "Countdown", "", 20.0f, 120.0f, TEXT));
    engine::Button& close = SimpleScreen::WideButton(root, "CloseButton", "Close", -340.0f);
    close.onClick.Add(card, &AdCard::OnClickClose);
    card->SetCloseButton(&close);
    card->SetCloseText(close.GetGameObject().GetComponentInChildren<engine::Text>(true));
    root.SetActive(false);
    return *card;
}

}  // namespace game
