// The show/hide cycle of a panel: states, activity, companions, the event and the callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimation.h"
#include "game/ui/ShowHidable.h"
#include "game/common/SimpleCoroutine.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace {

using engine::GameObject;
using game::ShowHidable;
using game::ShowState;
using game::SimpleCoroutine;

// Writes every hook it sees into one shared journal, so the order of effects can be checked.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
};

class JournalPanel final : public ShowHidable {
public:
    explicit JournalPanel(Journal* j) : _journal(j) {}
    void OnEnable() override {
        ShowHidable::OnEnable();
        std::string companions;
        for (const auto& c : dependObjects) companions += c && c->ActiveSelf() ? "on" : "off";
        _journal->Add("enabled companions " + companions);
    }

protected:
    void OnShowCompleted() override { _journal->Add("show completed"); }
    void OnHideCompleted() override { _journal->Add("hide completed"); }

private:
    Journal* _journal;
};

class PanelState : public panel_tests::PanelTest {
protected:
    // A panel under a canvas, inactive as content leaves hidden panels, with one companion.
    JournalPanel& MakePanel(bool animated, bool startActive = false) {
        engine::Harness& h = Start();
        GameObject* canvas = h.GetEngine().CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* g = h.GetEngine().CreateGameObject("Panel", canvas);
        panel = g->AddComponent<JournalPanel>(&journal);
        companion = h.GetEngine().CreateGameObject("Companion");
        companion->SetActive(false);
        panel->dependObjects.push_back(companion);
        if (animated) panel->anim = &engine::AddPanelAnimator(*g);
        g->SetActive(startActive);
        panel->ShowStateChanged().Add([this](game::IShowHideable* sender, bool shown) {
            EXPECT_EQ(sender, static_cast<game::IShowHideable*>(panel));
            journal.Add(std::string("event ") + (shown ? "true" : "false") + " companion " +
                        (companion->ActiveSelf() ? "on" : "off"));
        });
        journal.lines.clear();
        return *panel;
    }
    std::function<void()> Completed(const std::string& what) {
        return [this, what] { journal.Add(what); };
    }
    int Runners() const {
        std::vector<SimpleCoroutine*> runners;
        panel->GetGameObject().GetComponentsInChildren(runners, true);
        return static_cast<int>(runners.size());
    }
    bool AnimatorAt(const char* state, float normalized) const {
        return panel->anim->IsInState(state) && panel->anim->NormalizedTime() >= normalized;
    }

    Journal journal;
    JournalPanel* panel = nullptr;
    GameObject* companion = nullptr;
};

TEST_F(PanelState, ShowAndHideWithoutAnimationCompleteInsideTheCall) {
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animator present, animation not asked" : "no animator");
        JournalPanel& p = MakePanel(animated);
        p.Show(false, Completed("shown"));
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"enabled companions on", "event true companion on",
                                                           "show completed", "shown"}));
        EXPECT_EQ(p.CurrentShowState(), ShowState::Show);
        EXPECT_TRUE(p.Showing());

        journal.lines.clear();
        p.Hide(false, Completed("hidden"));
        // The quick hide runs no OnHideCompleted, only the caller's callback.
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"event false companion off", "hidden"}));
        EXPECT_EQ(p.CurrentShowState(), ShowState::Hide);
        EXPECT_FALSE(p.GetGameObject().ActiveSelf());
    }
}

TEST_F(PanelState, AnimatedShowCompletesInTheFrameTheShowStateReachesItsEnd) {
    JournalPanel& p = MakePanel(true);
    p.Show(true, Completed("shown"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enabled companions on", "event true companion on"}));
    EXPECT_EQ(p.CurrentShowState(), ShowState::ShowAnimation);
    EXPECT_TRUE(p.Showing());

    // Frame by frame: still animating while the animator is short of 0.99, done in the frame it gets there.
    int frames = 0;
    while (!AnimatorAt("Show", 0.99f) && frames < 100) {
        EXPECT_EQ(p.CurrentShowState(), ShowState::ShowAnimation);
        EXPECT_EQ(journal.lines.size(), 2u);
        harness->Step();
        ++frames;
    }
    EXPECT_NEAR(frames, engine::PANEL_SHOW_SECONDS * 60, 1.5);
    EXPECT_EQ(p.CurrentShowState(), ShowState::Show);
    EXPECT_EQ(journal.lines.back(), "shown");
    EXPECT_EQ(journal.lines[2], "show completed");
    EXPECT_EQ(Runners(), 0) << "the wait's runner removes itself";
}

TEST_F(PanelState, AnimatedHideKeepsThePanelVisibleUntilItEnds) {
    JournalPanel& p = MakePanel(true);
    p.Show(false);
    journal.lines.clear();
    p.Hide(true, Completed("hidden"));
    EXPECT_EQ(p.CurrentShowState(), ShowState::HideAnimation);
    harness->Step(3);
    EXPECT_TRUE(p.Showing());
    EXPECT_TRUE(companion->ActiveSelf());
    EXPECT_TRUE(journal.lines.empty());

    ASSERT_TRUE(harness->StepUntil([&] { return p.CurrentShowState() == ShowState::Hide; }, 100));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"event false companion off", "hide completed", "hidden"}));
    EXPECT_FALSE(p.Showing());
}

TEST_F(PanelState, RefusedCallsChangeNothing) {
    struct Case {
        const char* name;
        bool startShown;
        bool show;  // the refused call: Show (on a visible panel) or Hide (on a hidden one)
        bool animate;
    } const cases[] = {
        {"show on a shown panel", true, true, true},
        {"show on a shown panel, no animation", true, true, false},
        {"hide on a hidden panel", false, false, true},
        {"hide on a hidden panel, no animation", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JournalPanel& p = MakePanel(true);
        if (c.startShown) p.Show(false);
        const ShowState before = p.CurrentShowState();
        const bool wasShowing = p.Showing();
        journal.lines.clear();
        bool called = false;
        const auto call = [&] {
            if (c.show)
                p.Show(c.animate, [&] { called = true; });
            else
                p.Hide(c.animate, [&] { called = true; });
        };
        EXPECT_THROW(call(), engine::InvalidOperationError);
        harness->Step(30);
        EXPECT_FALSE(called);
        EXPECT_TRUE(journal.lines.empty());
        EXPECT_EQ(p.CurrentShowState(), before);
        EXPECT_EQ(p.Showing(), wasShowing);
        EXPECT_EQ(Runners(), 0);
    }
}

TEST_F(PanelState, AShowDuringTheHideAnimationIsRefused) {
    JournalPanel& p = MakePanel(true);
    p.Show(false);
    p.Hide(true);
    harness->Step(2);
    EXPECT_THROW(p.Show(true), engine::InvalidOperationError);
    EXPECT_EQ(p.CurrentShowState(), ShowState::HideAnimation);
    ASSERT_TRUE(harness->StepUntil([&] { return !p.Showing(); }, 100));
    p.Show(true);
    EXPECT_EQ(p.CurrentShowState(), ShowState::ShowAnimation);
}

TEST_F(PanelState, AHideDuringTheShowAnimationReplacesIt) {
    for (const bool animatedHide : {true, false}) {
        SCOPED_TRACE(animatedHide ? "animated hide" : "quick hide");
        JournalPanel& p = MakePanel(true);
        p.Show(true, Completed("shown"));
        harness->Step(4);
        p.Hide(animatedHide, Completed("hidden"));
        ASSERT_TRUE(harness->StepUntil([&] { return p.CurrentShowState() == ShowState::Hide; }, 100));
        harness->Step(30);
        EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "shown"), 0);
        EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "hidden"), 1);
        EXPECT_FALSE(p.Showing());
        EXPECT_EQ(Runners(), 0) << "no stopped wait is left behind on the panel";

        // And the panel works as new afterwards.
        journal.lines.clear();
        p.Show(true, Completed("shown again"));
        ASSERT_TRUE(harness->StepUntil([&] { return p.CurrentShowState() == ShowState::Show; }, 100));
        EXPECT_EQ(journal.lines.back(), "shown again");
    }
}

TEST_F(PanelState, APanelActiveInContentStartsHidden) {
    JournalPanel& p = MakePanel(true, /*startActive=*/true);
    harness->Step();
    EXPECT_EQ(p.CurrentShowState(), ShowState::Hide);
    EXPECT_TRUE(p.Showing());
    EXPECT_THROW(p.Show(true), engine::InvalidOperationError);
    p.Hide(true);
    ASSERT_TRUE(harness->StepUntil([&] { return !p.Showing(); }, 100));
    EXPECT_EQ(p.CurrentShowState(), ShowState::Hide);
}

TEST_F(PanelState, ShowBringsBackAPanelSwitchedOffFromOutsideDuringItsAnimation) {
    JournalPanel& p = MakePanel(true);
    p.Show(true);
    harness->Step(2);
    p.GetGameObject().SetActive(false);  // as a parent script might
    EXPECT_EQ(p.CurrentShowState(), ShowState::ShowAnimation);
    p.Show(true, Completed("shown"));
    EXPECT_TRUE(p.Showing());
    ASSERT_TRUE(harness->StepUntil([&] { return p.CurrentShowState() == ShowState::Show; }, 100));
    EXPECT_EQ(journal.lines.back(), "shown");
}

TEST_F(PanelState, AMissingCompanionIsReportedAndTheOthersStillFollow) {
    JournalPanel& p = MakePanel(false);
    GameObject* gone = harness->GetEngine().CreateGameObject("Gone");
    GameObject* second = harness->GetEngine().CreateGameObject("Second");
    second->SetActive(false);
    p.dependObjects = {gone, companion, second};
    harness->GetEngine().DestroyImmediate(gone);
    p.Show(false);
    EXPECT_TRUE(companion->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_TRUE(harness->LogLines().ContainsError("companion object 0 is missing"));
    p.Hide(false);
    EXPECT_FALSE(companion->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

}  // namespace
