// Scripted taps and chords over a headless backend: what reaches the engine, frame by frame,
// and which live object a name or a path finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedInput.h"
#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessBackend.h"

using namespace app;
using engine::InputEvent;
using engine::Key;

namespace {

// Every event the engine got, led by its frame.
struct Seen {
    // Counted from 1 by the loop in Drive, the same numbering as the "@" in a tap or chord.
    long long frame;
    InputEvent event;
};

// Plays up to the given number of frames, polling before each engine frame as the game loop would,
// and notes each event under the frame that receives it. A poll that returns false ends the run at
// once, and neither its events nor that frame reach the engine.
std::vector<Seen> Drive(engine::Engine& e, std::vector<ScriptedTap> taps, std::vector<ScriptedChord> chords,
                      long long frames, std::string* failure = nullptr) {
    // The tests' numbers rest on this size: the flipped y of a point and the edge that a tap may
    // not cross.
    platform::HeadlessBackend headless(1080, 1920);
    ScriptedInputBackend scripted(headless, e, std::move(taps), std::move(chords));
    std::vector<Seen> seen;
    for (long long f = 1; f <= frames; ++f) {
        std::vector<InputEvent> events;
        if (!scripted.PollEvents(events)) break;
        for (const InputEvent& ev : events) seen.push_back({f, ev});
        e.Frame(1.0 / 60.0, events);
    }
    // Written after a full run too, so a caller's string never keeps the text of an earlier run.
    if (failure) *failure = scripted.Failure();
    return seen;
}

// Uses EXPECT because gtest's ASSERT macros need a void function; a text that does not parse is
// reported here and the test carries on with the tap as the parser left it.
ScriptedTap Tap(const std::string& text) {
    ScriptedTap tap;
    std::string error;
    EXPECT_TRUE(ParseTap(text, tap, error)) << error;
    return tap;
}

ScriptedChord Chord(const std::string& text) {
    ScriptedChord chord;
    std::string error;
    EXPECT_TRUE(ParseChord(text, chord, error)) << error;
    return chord;
}

}  // namespace

TEST(ScriptedInput, AChordGoesDownInOrderAndUpInReverseTheNextFrame) {
    engine::Engine e;
    const std::vector<Seen> seen = Drive(e, {}, {Chord("LCtrl+R@3")}, 6);
    // Two keys, each with one down and one up.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frame, 3);
    EXPECT_EQ(seen[0].event.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(seen[0].event.key, Key::LeftControl);
    EXPECT_EQ(seen[1].event.key, Key::R);
    EXPECT_EQ(seen[2].frame, 4);
    EXPECT_EQ(seen[2].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(seen[2].event.key, Key::R);
    EXPECT_EQ(seen[3].event.key, Key::LeftControl);
}

// Screen points are given as a screenshot shows them; the engine counts up from the bottom.
TEST(ScriptedInput, APointTapIsADownAndAnUpOnTheScreenFlippedToTheEngine) {
    engine::Engine e;
    const std::vector<Seen> seen = Drive(e, {Tap("100,20@2"), Tap("5,5@3")}, {}, 5);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frame, 2);
    EXPECT_EQ(seen[0].event.type, InputEvent::Type::TouchDown);
    EXPECT_EQ(seen[0].event.position.x, 100.0f);
    // 20 from the top of a 1920 high screen is 1920 - 20 = 1900 from the bottom; x stays as given.
    EXPECT_EQ(seen[0].event.position.y, 1900.0f);
    // The first finger comes up before the next goes down on the same frame.
    EXPECT_EQ(seen[1].frame, 3);
    EXPECT_EQ(seen[1].event.type, InputEvent::Type::TouchUp);
    EXPECT_EQ(seen[2].event.type, InputEvent::Type::TouchDown);
    // Both taps use one finger id, so the order matters: the other way round, the same finger
    // would go down twice without coming up.
    EXPECT_EQ(seen[2].event.fingerId, seen[1].event.fingerId);
    EXPECT_EQ(seen[3].frame, 4);
    EXPECT_EQ(seen[3].event.type, InputEvent::Type::TouchUp);
}

TEST(ScriptedInput, ANamedTapAimsAtTheCentreOfTheActiveObject) {
    engine::Engine e;
    engine::GameObject* panel = e.CreateGameObject("Panel");
    // Created before its active namesake, so a search that took the first match by name alone
    // would return this one.
    engine::GameObject* hidden = e.CreateGameObject("Button", panel);
    hidden->SetActive(false);
    engine::GameObject* shown = e.CreateGameObject("Button", panel);
    engine::RectTransform& rect = engine::RectTransform::Of(*shown);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    // With the pivot in a corner, a tap aimed at the pivot and not at the centre would land
    // elsewhere and fail the checks below.
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({300, 400});
    EXPECT_EQ(FindLiveObject(e, "Button"), shown) << "the inactive one first in order is passed over";
    EXPECT_EQ(FindLiveObject(e, "Panel/Button"), shown);
    // The name alone would match; the parent named in the path has to match as well.
    EXPECT_EQ(FindLiveObject(e, "Other/Button"), nullptr);
    // A path that goes on below the found object finds nothing; it does not fall back to the part
    // that matched.
    EXPECT_EQ(FindLiveObject(e, "Panel/Button/More"), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(FindLiveObject(e, "Button"), nullptr) << "nothing under an inactive parent is live";
    // Made active again, or the scripted tap below would find no target.
    panel->SetActive(true);

    const std::vector<Seen> seen = Drive(e, {Tap("Panel/Button@2")}, {}, 3);
    ASSERT_EQ(seen.size(), 2u);
    // Read back from the rect, so the expected point follows the engine's own layout and is not
    // worked out a second time here.
    const engine::Vector2 centre = rect.Quad().center;
    EXPECT_EQ(seen[0].event.position.x, centre.x);
    EXPECT_EQ(seen[0].event.position.y, centre.y);
    EXPECT_EQ(seen[1].event.position.x, centre.x);
}

TEST(ScriptedInput, ATapWithNothingToHitStopsTheRunAndSaysWhy) {
    engine::Engine e;
    std::string failure;
    // The tap is due on frame 4 of 10. Finding no target, it sends no touch at all, not even a
    // down without its up.
    const std::vector<Seen> seen = Drive(e, {Tap("Missing@4")}, {}, 10, &failure);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(failure, "frame 4: --tap Missing@4: no active object named \"Missing\" (see --dump-scene-at)");
    engine::Engine again;
    // Valid x on this screen ends before 1081, while y is well inside, so x alone causes the
    // refusal. The text parses; the point is only refused once the run has a screen to compare it
    // with.
    Drive(again, {Tap("1081,10@2")}, {}, 3, &failure);
    EXPECT_NE(failure.find("off the 1080x1920 screen"), std::string::npos) << failure;
}
