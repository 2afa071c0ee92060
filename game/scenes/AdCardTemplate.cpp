#include "game/scenes/AdCardTemplate.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdCard.h"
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
    engine::Engine& e = parent.GetEngine();
    engine::GameObject& root = *e.CreateGameObject("AdCard", &parent);
    root.AddComponent<engine::Canvas>()->SetSortOrder(AD_CANVAS_SORT_ORDER);
    root.GetComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    engine::GameObject& back = *e.CreateGameObject("Backdrop", &root);
    engine::RectTransform& brt = engine::RectTransform::Of(back);
    brt.SetAnchors({0, 0}, {1, 1});
    brt.SetSizeDelta({0, 0});
    back.AddComponent<engine::UIImage>()->SetColor(BACKDROP);  // takes the touches

    engine::GameObject& panel = *e.CreateGameObject("Screen", &root);
    engine::RectTransform::Of(panel).SetSizeDelta({960.0f, 1100.0f});
    auto* face = panel.AddComponent<engine::UIImage>();
    face->SetShape(engine::ShapeKind::RoundedRect, 60.0f);
    face->SetColor(PANEL);
    face->SetRaycastTarget(false);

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
