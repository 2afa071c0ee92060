#include "game/scenes/SaveProblemNoticeBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/SaveProblemNotice.h"

namespace game {
namespace {
constexpr int NOTICE_SORT_ORDER = 200;  // above the shared panels and the loading screen
constexpr engine::Color PILL{0.58f, 0.15f, 0.22f, 0.95f};  // a warning red, white text on it above 7:1
constexpr engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float PILL_WIDTH = 760.0f, PILL_HEIGHT = 110.0f, FROM_BOTTOM = 48.0f, FONT_SIZE = 46.0f;
}  // namespace

void BuildSaveProblemNotice(engine::Engine& e) {
    if (SaveProblemNotice::Instance()) return;
    e.BeginBatch();
    engine::GameObject& root = *e.CreateGameObject("SaveProblemNotice");
    root.AddComponent<engine::Canvas>()->SetSortOrder(NOTICE_SORT_ORDER);
    auto* notice = root.AddComponent<SaveProblemNotice>();

    engine::GameObject& pill = *e.CreateGameObject("Notice", &root);
    engine::RectTransform& rt = engine::RectTransform::Of(pill);
    rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rt.SetPivot({0.5f, 0.0f});
    rt.SetSizeDelta({PILL_WIDTH, PILL_HEIGHT});
    rt.SetAnchoredPosition({0.0f, FROM_BOTTOM});
    auto* image = pill.AddComponent<engine::UIImage>();
    image->SetShape(engine::ShapeKind::RoundedRect, PILL_HEIGHT * 0.5f);
    image->SetColor(PILL);
    image->SetRaycastTarget(false);  // a notice, not a control: taps go to the game beneath

    engine::GameObject& label = *e.CreateGameObject("Label", &pill);
    engine::RectTransform& lrt = engine::RectTransform::Of(label);
    lrt.SetAnchors({0, 0}, {1, 1});
    lrt.SetSizeDelta({0, 0});
    auto* text = label.AddComponent<engine::Text>();
    text->SetText(SaveProblemNotice::TEXT);
    text->SetFontSize(FONT_SIZE);
    text->SetColor(TEXT_COLOR);
    text->SetFont(engine::FONT_GAME);
    text->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    text->SetRaycastTarget(false);

    pill.SetActive(false);
    notice->SetNotice(&pill);
    e.EndBatch();
}

}  // namespace game
