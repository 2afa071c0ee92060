/*
 * Hands argument lists straight to ParseCommandLine and checks the fields it fills in, or the
 * error text it leaves. Parse puts a program name in front of the arguments, so the tests list
 * just the options. Accepted options are checked field by field, while refused ones mostly sit in
 * a table of Case rows, matched on a fragment of the message so that the rest of the wording can
 * change. No game is started: everything is read back from the CommandLine and the string that the
 * test passes in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Clock.h"

using namespace app;

namespace {
// One row of the table below: the options without the program name, whether they should parse, and
// a piece of the expected error. The fragment is looked at only when ok is false, so accepted rows
// leave it empty.
struct Case {
    std::vector<const char*> args;
    bool ok;
    std::string errorFragment;
};

// Takes args by value because it inserts the program name at index 0, where argv has it, and the
// caller's list must stay as it was. The vector holds bare pointers, so the texts have to outlive
// the call; the string literals used here do.
bool Parse(std::vector<const char*> args, CommandLine& cl, std::string& error) {
    args.insert(args.begin(), "wordgame");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), cl, error);
}
}  // namespace

TEST(CommandLine, ValuesAreReadInEitherForm) {
    CommandLine cl;
    std::string error;
    // Mixes "--name value" with "--name=value" in one list: --frames 7200 is the first form,
    // --seed=1 and --games=3 the second.
    ASSERT_TRUE(Parse({"--headless", "--frames", "7200", "--seed=1", "--data-dir", "/tmp/d", "--size", "720x1280",
                       "--autoplay=mistake-after:3", "--category", "Animals", "--screenshot", "a.png", "--games=3"},
                      cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 7200);
    EXPECT_TRUE(cl.seedGiven);
    EXPECT_EQ(cl.seed, 1u);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.width, 720);
    EXPECT_EQ(cl.height, 1280);
    EXPECT_TRUE(cl.autoplay);
    EXPECT_EQ(cl.mistakeAfter, 3);
    EXPECT_EQ(cl.category, "Animals");
    EXPECT_EQ(cl.screenshot, "a.png");
    EXPECT_EQ(cl.games, 3);
}

TEST(CommandLine, BadInputGetsOneClearError) {
    // Neighbouring rows differ in one detail to pin down one rule. For --tap, "PlayButton" lacks a
    // frame, "@0" and "@-4" lie below the first frame, and "@ 4" shows that a space before the
    // number is refused. Rows with ok true mark the border from the other side, such as
    // --monkey=42 beside --monkey=-1.
    const std::vector<Case> cases = {
        {{"--bogus"}, false, "unknown option --bogus"},
        {{"--frames"}, false, "needs a value"},
        {{"--frames", "-3"}, false, "--frames"},
        {{"--frames", "12abc"}, false, "--frames"},
        {{"--seed", "x"}, false, "--seed"},
        {{"--games", "0"}, false, "--games needs a whole number of 1 or more"},
        {{"--size", "100"}, false, "WIDTHxHEIGHT"},
        {{"--size", "0x100"}, false, "WIDTHxHEIGHT"},
        {{"--autoplay=always"}, false, "mistake-after"},
        {{"--headless=yes"}, false, "takes no value"},
        {{"--daily", "--category", "Animals"}, false, "cannot be combined"},
        {{"--ads=sometimes"}, false, "ready, none, fail or skip"},
        {{"--now", "2024-02-30T10:00"}, false, "YYYY-MM-DDTHH:MM"},
        {{"--now", "2024-02-03 10:00"}, false, "YYYY-MM-DDTHH:MM"},
        {{"--now", "2024-02-03T24:00"}, false, "YYYY-MM-DDTHH:MM"},
        {{"--now", "2024-2-3T10:00"}, false, "YYYY-MM-DDTHH:MM"},
        {{"--verbose=1"}, false, "takes no value"},
        {{"--monkey=x"}, false, "--monkey takes no value or a seed"},
        {{"--monkey=-1"}, false, "--monkey takes no value or a seed"},
        {{"--monkey=42"}, true, ""},
        {{"--capture-audio", "run.wav"}, false, "works with --headless"},
        {{"--headless", "--capture-audio"}, false, "needs a value"},
        {{"--headless", "--capture-audio="}, false, "needs a file name"},
        {{"--sound-report=all"}, false, "takes no value"},
        {{"--autoplay"}, true, ""},
        {{"--tap", "PlayButton"}, false, "--tap needs NAME@FRAME or X,Y@FRAME"},
        {{"--tap", "PlayButton@0"}, false, "a frame of 1 or more"},
        {{"--tap", "PlayButton@-4"}, false, "a frame of 1 or more"},
        {{"--tap", "PlayButton@ 4"}, false, "a frame of 1 or more"},
        {{"--tap", "@4"}, false, "--tap needs NAME@FRAME"},
        {{"--tap", "Panel//Button@4"}, false, "a path like Panel/Button"},
        {{"--tap", "/Button@4"}, false, "a path like Panel/Button"},
        {{"--tap", "-3,40@4"}, false, "a point on the screen"},
        {{"--key", "Escape"}, false, "--key needs KEY@FRAME"},
        {{"--key", "Escape@x"}, false, "--key needs KEY@FRAME"},
        {{"--key", "Esc4pe@3"}, false, "no key named \"Esc4pe\""},
        {{"--key", "LCtrl+@3"}, false, "no key named \"\""},
        {{"--key", "R+R@3"}, false, "R twice"},
        {{"--dump-scene-at", "0"}, false, "--dump-scene-at needs a frame number of 1 or more"},
        {{"--dump-scene-at", "soon"}, false, "--dump-scene-at needs a frame number"},
        {{"--record="}, false, "--record needs a file name"},
        {{"--replay", "r.txt", "--seed", "3"}, false, "--replay plays the run as recorded and takes no --seed"},
        {{"--autoplay", "--replay", "r.txt"}, false, "takes no --autoplay"},
        {{"--replay", "r.txt", "--tap", "A@3"}, false, "takes no --tap"},
        {{"--replay", "r.txt", "--record", "s.txt", "--frames", "9", "--verbose"}, true, ""},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so that nothing set by an earlier row can satisfy or upset a
        // later one.
        CommandLine cl;
        std::string error;
        // The last row has no arguments, and args[0] on an empty vector would be undefined, hence
        // the "(none)".
        EXPECT_EQ(Parse(c.args, cl, error), c.ok) << (c.args.empty() ? "(none)" : c.args[0]);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
        }
    }
}

TEST(CommandLine, AdsModeClockAndVerbose) {
    CommandLine cl;
    std::string error;
    EXPECT_EQ(cl.ads, "ready") << "the default";
    ASSERT_TRUE(Parse({"--ads=skip", "--now", "2024-02-29T20:05", "--verbose"}, cl, error)) << error;
    EXPECT_EQ(cl.ads, "skip");
    EXPECT_TRUE(cl.verbose);
    ASSERT_TRUE(cl.nowGiven);
    // 2024 is a leap year, so 29 February is accepted where the table above has 30 February
    // refused. --now carries no seconds, which is why the expected time ends in 0.
    EXPECT_EQ(cl.nowTicks, (engine::DateTime{2024, 2, 29, 20, 5, 0}.ToTicks()));
}

TEST(CommandLine, ScriptedInputIsReadInOrder) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({"--tap", "MainMenuPanel/RandomGameButton@90", "--tap=540.5,20@91", "--key", "lctrl+R@120",
                       "--key=Escape@7", "--dump-scene-at", "30", "--dump-scene-at=31", "--record", "run.txt"},
                      cl, error))
        << error;
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(cl.taps.size(), 2u);
    EXPECT_EQ(cl.taps[0].target, "MainMenuPanel/RandomGameButton");
    EXPECT_EQ(cl.taps[0].frame, 90);
    EXPECT_TRUE(cl.taps[1].target.empty());
    // 540.5 and 20 have exact float values, so plain equality is enough.
    EXPECT_EQ(cl.taps[1].point.x, 540.5f);
    EXPECT_EQ(cl.taps[1].point.y, 20.0f);
    EXPECT_EQ(cl.taps[1].frame, 91);
    ASSERT_EQ(cl.chords.size(), 2u);
    // The name is in lower case here and "LCtrl" in the table above: case does not matter. The
    // keys keep the order in which they were written.
    EXPECT_EQ(cl.chords[0].keys, (std::vector<engine::Key>{engine::Key::LeftControl, engine::Key::R}));
    EXPECT_EQ(cl.chords[0].frame, 120);
    // Frame 7 comes after frame 120 in the list: chords stay in command line order and are not
    // sorted by frame.
    EXPECT_EQ(cl.chords[1].keys, (std::vector<engine::Key>{engine::Key::Escape}));
    EXPECT_EQ(cl.dumpSceneAt, (std::vector<long long>{30, 31}));
    EXPECT_EQ(cl.record, "run.txt");
    // A name that is not a point stays a name, commas and all.
    ASSERT_TRUE(Parse({"--tap", "Button (1),x@5"}, cl, error)) << error;
    // cl was already filled by the parse above, so back() picks the tap read last, whether or not
    // the earlier ones are still in the list.
    EXPECT_EQ(cl.taps.back().target, "Button (1),x");
}

TEST(CommandLine, SettingsForOneRunAreKeyEqualsZeroOrOneAndRepeat) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({"--setting", "Setting_LargeLetters=1", "--setting=Setting_Haptics=0"}, cl, error)) << error;
    ASSERT_EQ(cl.settings.size(), 2u);
    EXPECT_EQ(cl.settings[0], (std::pair<std::string, int>{"Setting_LargeLetters", 1}));
    EXPECT_EQ(cl.settings[1], (std::pair<std::string, int>{"Setting_Haptics", 0}));
    for (const char* bad : {"Setting_LargeLetters", "Setting_LargeLetters=2", "Setting_LargeLetters=", "=1",
                            "Setting_LargeLetters=on"}) {
        CommandLine other;
        EXPECT_FALSE(Parse({"--setting", bad}, other, error)) << bad;
        EXPECT_NE(error.find("--setting needs KEY=0 or KEY=1"), std::string::npos) << error;
        // The message must also repeat the refused text, so that the player can see which
        // --setting was wrong.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}
