#include "game/templates/SaveProblemNoticeTemplate.h"

#include "engine/core/BuildBatch.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/SaveProblemNotice.h"

namespace game {
namespace {
constexpr int NOTICE_SORT_ORDER = 200;  // above the shared panels and the loading screen
constexpr engine::Color PILL{0.58f, 0.15f, 0.22f, 0.95f};  // a warning red, white text on it above 7:1
constexpr engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float PILL_WIDTH = 760.0f, PILL_HEIGHT = 110.0f, FROM_BOTTOM = 48.0f;
}  // namespace

void BuildSaveProblemNotice(engine::Engine& e) {
    if (SaveProblemNotice::Instance()) return;
    const engine::BuildBatch batch(e);
    engine::GameObject& root = AddCanvas(e, "SaveProblemNotice");
    root.GetComponent<engine::Canvas>()->SetSortOrder(NOTICE_SORT_ORDER);
    auto* notice = root.AddComponent<SaveProblemNotice>();

    // Its lower edge FROM_BOTTOM above the screen's.
    engine::GameObject& pill = Box(root, "Notice", {0.5f, 0.0f}, {0.0f, FROM_BOTTOM}, {PILL_WIDTH, PILL_HEIGHT});
    engine::RectTransform::Of(pill).SetPivot({0.5f, 0.0f});
    // A notice, not a control: taps go to the game beneath.
    Image(pill, PILL, engine::ShapeKind::RoundedRect, PILL_HEIGHT * 0.5f);
    engine::GameObject& label = Stretched(pill, "Label");
    Label(label, SaveProblemNotice::TEXT, SaveProblemNotice::FONT_SIZE, TEXT_COLOR)
        .SetMayShow(std::string(SaveProblemNotice::DAMAGED_PREVIOUS_TEXT) + SaveProblemNotice::DAMAGED_LOST_TEXT);

    pill.SetActive(false);
    notice->SetNotice(&pill, &label);
}

}  // namespace game
