#include "game/templates/SaveProblemNoticeTemplate.h"

#include <string>

#include "engine/core/BuildBatch.h"
#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/SaveProblemNotice.h"

namespace game {
namespace {
constexpr int NOTICE_SORT_ORDER = 300;  // above the shared panels, the loading screen and the ad card
constexpr engine::Color PILL{0.58f, 0.15f, 0.22f, 0.95f};  // a warning red, white text on it above 7:1
constexpr engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float PILL_WIDTH = 760.0f, PILL_HEIGHT = 110.0f, FROM_BOTTOM = 48.0f, FONT_SIZE = 46.0f;
// The pill that names the other copy: two lines, and beside them, where this copy can take the
// progress over, the offer to play here.
constexpr float ELSEWHERE_WIDTH = 1000.0f, ELSEWHERE_HEIGHT = 180.0f, REASON_SIZE = 38.0f, LINE_SPLIT = 88.0f;
constexpr engine::Color REASON_COLOR{1.0f, 0.93f, 0.93f, 1.0f};  // a softer white, still above 7:1 on the red
constexpr engine::Color OFFER_FACE{0.98f, 0.55f, 0.20f, 1.0f};  // the shared panels' primary button
constexpr engine::Color OFFER_INK{0.118f, 0.145f, 0.278f, 1.0f};
// A thumb's size (144 px of the 1080-wide canvas) both ways.
constexpr float OFFER_WIDTH = 320.0f, OFFER_HEIGHT = 144.0f, OFFER_MARGIN = 24.0f, OFFER_SIZE = 50.0f;

void BuildElsewhere(SaveProblemNotice& notice) {
    engine::GameObject& root = notice.GetGameObject();
    const engine::BuildBatch batch(root.GetEngine());
    engine::GameObject& pill =
        Box(root, "Elsewhere", {0.5f, 0.0f}, {0.0f, FROM_BOTTOM}, {ELSEWHERE_WIDTH, ELSEWHERE_HEIGHT});
    engine::RectTransform::Of(pill).SetPivot({0.5f, 0.0f});
    Image(pill, PILL, engine::ShapeKind::RoundedRect, PILL_HEIGHT * 0.5f);
    engine::GameObject& lines = Stretched(pill, "Lines");
    Label(Stretched(lines, "Label", 0, 0, LINE_SPLIT - 2.0f, 14.0f), SaveProblemNotice::TEXT, FONT_SIZE, TEXT_COLOR);
    Label(Stretched(lines, "Reason", 0, 0, 18.0f, ELSEWHERE_HEIGHT - LINE_SPLIT), SaveProblemNotice::ELSEWHERE_TEXT,
          REASON_SIZE, REASON_COLOR);
    // The only part of the notice that takes taps.
    engine::GameObject& offer =
        Box(pill, "PlayHere", {1.0f, 0.5f}, {-OFFER_MARGIN - OFFER_WIDTH * 0.5f, 0.0f}, {OFFER_WIDTH, OFFER_HEIGHT});
    engine::Button& button = PillButton(offer, OFFER_FACE, SaveProblemNotice::PLAY_HERE, OFFER_SIZE, OFFER_INK);
    button.onClick.Add(&notice, &SaveProblemNotice::OnClickPlayHere);
    offer.SetActive(false);
    pill.SetActive(false);
    notice.SetElsewhere(&pill, &lines, &button, OFFER_WIDTH + 2.0f * OFFER_MARGIN);
}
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
    Label(label, SaveProblemNotice::TEXT, FONT_SIZE, TEXT_COLOR)
        .SetMayShow(std::string(SaveProblemNotice::DAMAGED_PREVIOUS_TEXT) + SaveProblemNotice::DAMAGED_LOST_TEXT);

    pill.SetActive(false);
    notice->SetNotice(&pill, &label);
    notice->SetElsewhereBuilder(BuildElsewhere);
}

}  // namespace game
