// The shared pop-up as the player meets it: built by the shared panel builder, its buttons found
// and tapped through the real touch path.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "game/templates/SharedPanelsTemplate.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace {

using game::PopUpPanel;
using game::SharedUIManager;
using game::ShowState;

class PopUp : public panel_tests::PanelTest {
protected:
    PopUpPanel& Build() {
        game::BuildSharedPanels(Start().GetEngine());
        PopUpPanel* p = SharedUIManager::PopUpPanel();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    void WaitFor(const PopUpPanel& p, ShowState s) {
        ASSERT_TRUE(harness->StepUntil([&] { return p.CurrentShowState() == s; }, 120));
    }
    static const engine::Text* LabelOf(const engine::Button& b) {
        return b.GetGameObject().GetComponentInChildren<engine::Text>(true);
    }
    // The active slots, left to right, as their labels read.
    static std::vector<std::string> ShownButtons(const PopUpPanel& p) {
        std::vector<std::string> out;
        for (const auto& b : p.Buttons())
            if (b->GetGameObject().ActiveSelf()) out.push_back(LabelOf(*b)->GetText());
        return out;
    }
};

TEST_F(PopUp, InfoShowsOneOkButtonThatHidesAndCallsBackOnce) {
    PopUpPanel& p = Build();
    int closed = 0;
    p.ShowAsInfo("Diamonds?", "Not enough.", [&] { ++closed; });
    EXPECT_EQ(p.CurrentShowState(), ShowState::ShowAnimation);
    EXPECT_EQ(ShownButtons(p), std::vector<std::string>{"Ok"});
    WaitFor(p, ShowState::Show);

    const engine::Button& ok = *p.Buttons()[0];
    const engine::Vector2 at = CentreOf(ok);
    TapOn(ok);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(p.CurrentShowState(), ShowState::HideAnimation) << "the callback runs as the hide begins";
    // A second tap while the pop-up fades out is a stray: no second answer.
    harness->Tap(at);
    EXPECT_EQ(closed, 1);
    WaitFor(p, ShowState::Hide);
    EXPECT_FALSE(p.Showing());
}

TEST_F(PopUp, ConfirmationAnswersNoFromTheFirstSlotAndYesFromTheSecond) {
    struct Case {
        size_t slot;
        bool answer;
    } const cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        PopUpPanel& p = Build();
        std::vector<bool> answers;
        p.ShowAsConfirmation("Unlock?", "Spend 100?", [&](bool yes) { answers.push_back(yes); });
        EXPECT_EQ(ShownButtons(p), (std::vector<std::string>{"No", "Yes"}));
        WaitFor(p, ShowState::Show);
        // Display order is slot order: "No" on the left.
        EXPECT_LT(CentreOf(*p.Buttons()[0]).x, CentreOf(*p.Buttons()[1]).x);
        TapOn(*p.Buttons()[c.slot]);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        WaitFor(p, ShowState::Hide);
    }
}

TEST_F(PopUp, AbsentCallbacksAreSkipped) {
    PopUpPanel& p = Build();
    p.ShowAsInfo("Title", "Message");
    WaitFor(p, ShowState::Show);
    TapOn(*p.Buttons()[0]);
    WaitFor(p, ShowState::Hide);
    p.ShowAsConfirmation("Title", "Message", nullptr);
    WaitFor(p, ShowState::Show);
    TapOn(*p.Buttons()[1]);
    WaitFor(p, ShowState::Hide);
    EXPECT_FALSE(harness->LogLines().ContainsError(""));
}

TEST_F(PopUp, RefusedContentLeavesTheShownContentAlone) {
    PopUpPanel& p = Build();
    int firstClosed = 0;
    p.ShowAsInfo("First", "First message", [&] { ++firstClosed; });
    WaitFor(p, ShowState::Show);

    PopUpPanel::ViewModel three{"Three", "Buttons", {{"A", {}}, {"B", {}}, {"C", {}}}};
    try {
        p.SetMViewModel(three);
        FAIL() << "three buttons on two slots";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Too Many Buttons");
    }
    // Another pop-up while this one shows is refused before it replaces anything.
    EXPECT_THROW(p.ShowAsInfo("Second", "Second message"), engine::InvalidOperationError);
    EXPECT_THROW(p.ShowAsConfirmation("Second", "Second message", [](bool) {}), engine::InvalidOperationError);

    EXPECT_EQ(p.MViewModel().Title, "First");
    EXPECT_EQ(ShownButtons(p), std::vector<std::string>{"Ok"});
    TapOn(*p.Buttons()[0]);
    EXPECT_EQ(firstClosed, 1);
}

TEST_F(PopUp, AViewModelFillsTextsAndOnlyTheSlotsItUses) {
    PopUpPanel& p = Build();
    std::vector<std::string> clicks;
    p.SetMViewModel({"Two", "Both", {{"Left", [&] { clicks.push_back("Left"); }}, {"Right", {}}}});
    p.SetMViewModel({"One", "Only", {{"Single", [&] { clicks.push_back("Single"); }}}});
    EXPECT_EQ(p.MViewModel().Title, "One");
    EXPECT_EQ(ShownButtons(p), std::vector<std::string>{"Single"});
    p.Show(true);
    WaitFor(p, ShowState::Show);
    TapOn(*p.Buttons()[0]);
    EXPECT_EQ(clicks, std::vector<std::string>{"Single"}) << "the earlier listener was removed";
}

TEST_F(PopUp, LongMessagesBreakIntoLinesThatFitTheCard) {
    PopUpPanel& p = Build();
    const std::string message =
        "You don't have enough diamonds to Unlock this Category.Keep Playing to collect Diamonds";
    p.ShowAsInfo("Diamonds?", message);
    WaitFor(p, ShowState::Show);

    std::vector<const engine::Text*> texts;
    p.GetGameObject().GetComponentsInChildren(texts);
    const auto shown = std::find_if(texts.begin(), texts.end(), [](const engine::Text* t) {
        return t->GetGameObject().Name() == "Message";
    });
    ASSERT_NE(shown, texts.end());
    const engine::Text& label = **shown;
    std::string joined = label.GetText();
    EXPECT_GT(std::count(joined.begin(), joined.end(), '\n'), 0);
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, message) << "only spaces become line breaks";
    EXPECT_LE(label.PreferredWidth(), engine::RectTransform::Of(label.GetGameObject()).Size().x);
}

TEST_F(PopUp, SharedPanelsAreBuiltOnceAndSurviveSceneLoads) {
    PopUpPanel& p = Build();
    engine::Engine& e = harness->GetEngine();
    EXPECT_EQ(&game::BuildSharedPanels(e), SharedUIManager::Instance());
    e.RegisterScene("Other", [](engine::Scene&) {});
    p.ShowAsInfo("Loading", "Stays up");
    e.LoadScene("Other");
    harness->Step(3);
    ASSERT_EQ(SharedUIManager::PopUpPanel(), &p);
    EXPECT_TRUE(p.Showing());
    for (game::ShowHidable* panel :
         std::initializer_list<game::ShowHidable*>{SharedUIManager::LoadingPanel(), SharedUIManager::RatingPopUp(),
                                                   SharedUIManager::ConsentPanel(), SharedUIManager::DailyRewardPanel()})
        EXPECT_NE(panel, nullptr);
}

TEST_F(PopUp, EveryButtonOfTheSharedPanelsIsThumbSized) {
    Build();
    for (game::ShowHidable* panel : std::initializer_list<game::ShowHidable*>{
             SharedUIManager::PopUpPanel(), SharedUIManager::RatingPopUp(), SharedUIManager::ConsentPanel()}) {
        std::vector<engine::Button*> buttons;
        panel->GetGameObject().GetComponentsInChildren(buttons, true);
        EXPECT_FALSE(buttons.empty());
        for (const engine::Button* b : buttons) {
            const engine::Vector2 size = engine::RectTransform::Of(b->GetGameObject()).Size();
            EXPECT_GE(size.y, 140.0f) << panel->Name() << "/" << b->Name();
            EXPECT_GE(size.x, 300.0f) << panel->Name() << "/" << b->Name();
        }
    }
}

}  // namespace
