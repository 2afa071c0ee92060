// The record file of --record and --replay: what is written reads back the same, bit for bit,
// and a damaged file is refused with its line named.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InputRecord.h"
#include "RunGame.h"
#include "engine/storage/PrefStore.h"

using namespace app;
using engine::InputEvent;

namespace fs = std::filesystem;

namespace {

// Positions are compared with == and no tolerance, because the record has to give back the very
// same floats.
bool SameEvent(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.fingerId == b.fingerId && a.position.x == b.position.x &&
           a.position.y == b.position.y && a.key == b.key;
}

// Writes text to bad.txt, replacing the case before it, expects the reader to refuse it and
// returns the message. The unnamed stream is closed at the end of its statement, so the reader
// sees the whole text.
std::string ReadError(const fs::path& dir, const std::string& text) {
    const fs::path path = dir / "bad.txt";
    std::ofstream(path) << text;
    InputRecord record;
    std::string error;
    EXPECT_FALSE(ReadInputRecord(path.string(), record, error)) << text;
    return error;
}

const std::string HEAD = "wordgame input record 1\nseed 3\nclock 100\nsize 540 960\nads ready\n";

}  // namespace

TEST(InputRecord, WhatIsWrittenReadsBackTheSame) {
    const fs::path dir = wgtest::FreshDir("record-round");
    InputRecord head;
    // Too large for 32 bits, so a reader that narrows the seed is caught.
    head.seed = 123456789012345ULL;
    head.clock = 638760384000000000;
    head.width = 540;
    head.height = 960;
    // The space and the tab would split the name if the line were simply cut at white space.
    head.category = "Fruits and\tVegetables";
    head.daily = false;
    head.continueGame = true;
    head.ads = "skip";
    engine::MemoryPrefStore store;
    store.SetInt("Coins", -3);
    // Holds a space, a backslash and line breaks in key and value, any of which could upset a
    // format made of lines unless it is escaped.
    store.SetString("Level_odd \\ key\n", "line\none");
    // A text made of digits, to catch a reader that would turn it into an integer; HoldsText
    // checks this further down.
    store.SetString("DailyQuiz", "637134336000000000");
    head.prefs = StoredPrefs(store);

    std::vector<RecordedFrame> frames(3);
    // 1/60 has no finite binary form, so it comes back equal only if enough digits are written.
    // The clock is beyond 2^53 and would lose its last digit if it passed through a double.
    frames[0] = {1.0 / 60.0, 638760384000000001, 540, 960,
                 {{InputEvent::Type::TouchDown, 0, {270.123456f, 480.1f}, engine::Key::None},
                  {InputEvent::Type::KeyDown, 0, {}, engine::Key::LeftControl}}};
    frames[1] = {0.0003190079999058, 638760384000000002, 720, 1280,
                 {{InputEvent::Type::TouchMove, 3, {1.0e-7f, 1919.99f}, engine::Key::None},
                  {InputEvent::Type::TouchCancel, 3, {0, 0}, engine::Key::None},
                  {InputEvent::Type::KeyUp, 0, {}, engine::Key::Z}}};
    frames[2] = {0.1, 638760384000000003, 720, 1280,
                 {{InputEvent::Type::TouchUp, 0, {5, 6}, engine::Key::None},
                  {InputEvent::Type::Back, 0, {}, engine::Key::None},
                  {InputEvent::Type::FocusLost, 0, {}, engine::Key::None},
                  {InputEvent::Type::Wheel, 0, {100.5f, 200.25f}, engine::Key::None, -2.5f}}};
    const fs::path path = dir / "run.txt";
    {
        std::FILE* file = std::fopen(path.string().c_str(), "w");
        ASSERT_NE(file, nullptr);
        WriteRecordHead(file, head);
        WriteRecordedFrame(file, 1, frames[0], false);
        // The flag is true just for the frame whose size differs from the one before: frame 1 has
        // the head's 540 x 960, frame 2 changes to 720 x 1280 and frame 3 keeps that. The sizes of
        // all three are still compared after reading.
        WriteRecordedFrame(file, 2, frames[1], true);
        WriteRecordedFrame(file, 3, frames[2], false);
        // Closing flushes the buffered text; the file is opened again by name right below.
        std::fclose(file);
    }
    InputRecord back;
    std::string error;
    ASSERT_TRUE(ReadInputRecord(path.string(), back, error)) << error;
    EXPECT_EQ(back.seed, head.seed);
    EXPECT_EQ(back.clock, head.clock);
    EXPECT_EQ(back.width, 540);
    EXPECT_EQ(back.category, head.category);
    EXPECT_TRUE(back.continueGame);
    EXPECT_FALSE(back.daily);
    EXPECT_EQ(back.ads, "skip");
    engine::MemoryPrefStore restored;
    // Fills an empty store from what was read, not from head, so the comparison covers the whole
    // way through the file.
    RestorePrefs(back.prefs, restored);
    EXPECT_EQ(restored.Dump(), store.Dump());
    EXPECT_TRUE(restored.HoldsText("DailyQuiz")) << "a date stays a text";
    EXPECT_FALSE(restored.HoldsText("Coins"));
    // Must hold before the loop, which indexes back.frames by the positions in frames.
    ASSERT_EQ(back.frames.size(), 3u);
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.frames[i].time, frames[i].time) << "bit for bit";
        EXPECT_EQ(back.frames[i].clock, frames[i].clock);
        EXPECT_EQ(back.frames[i].width, frames[i].width);
        EXPECT_EQ(back.frames[i].height, frames[i].height);
        ASSERT_EQ(back.frames[i].events.size(), frames[i].events.size());
        for (size_t j = 0; j < frames[i].events.size(); ++j)
            EXPECT_TRUE(SameEvent(back.frames[i].events[j], frames[i].events[j])) << j;
    }
    fs::remove_all(dir);
}

TEST(InputRecord, ADamagedFileIsRefusedWithItsLine) {
    const fs::path dir = wgtest::FreshDir("record-bad");
    // The same path that ReadError writes to, as two of the cases expect the message to begin with
    // it.
    const std::string bad = (dir / "bad.txt").string();
    struct Case {
        std::string text;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {"", bad + " line 1: not a wordgame input record"},
        {"a record\n", "line 1: not a wordgame input record"},
        {HEAD + "frame 2 0.1 100\n", "line 6: frame 2 follows frame 0"},
        {HEAD + "frame 1 0.1 100\nframe 3 0.1 100\n", "line 7: frame 3 follows frame 1"},
        {HEAD + "frame 1 -0.1 100\n", "line 6: needs frame NUMBER SECONDS CLOCK"},
        {HEAD + "frame 1 0.1\n", "line 6: needs frame NUMBER SECONDS CLOCK"},
        {HEAD + "down 0 1 2\n", "line 6: an input event before the first frame"},
        {HEAD + "frame 1 0.1 100\ndown 0 1\n", "line 7: a broken input event"},
        {HEAD + "frame 1 0.1 100\ndown 0 1 2 3\n", "line 7: a broken input event"},
        {HEAD + "frame 1 0.1 100\nkeydown Hyper\n", "line 7: a broken input event"},
        {HEAD + "frame 1 0.1 100\nseed 4\n", "line 7: unknown line \"seed 4\" among the frames"},
        {HEAD + "pref int Coins\t12x\n", "line 6: the int pref Coins holds \"12x\""},
        {HEAD + "pref real Coins\t1\n", "line 6: needs pref int|text"},
        {HEAD + "ads often\n", "line 6: needs ads ready, none, fail or skip"},
        {"wordgame input record 1\nseed 3\nsize 540 960\n", bad + ": the seed, clock or size line is missing"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(dir, c.text);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << "\n gave: " << error;
    }
    InputRecord record;
    std::string error;
    EXPECT_FALSE(ReadInputRecord((dir / "none.txt").string(), record, error));
    // A file that cannot be opened has no line to name, so the whole message is compared.
    EXPECT_EQ(error, "cannot read " + (dir / "none.txt").string());
    fs::remove_all(dir);
}
