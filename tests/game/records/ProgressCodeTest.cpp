/*
 * Checks that a preference store turned into a text code comes back unchanged, and that a damaged,
 * foreign or newer code is refused with a message. The cases share one set of sample entries and
 * mostly work as a round trip: Encode makes the code, Decode reads it, and the result or the error
 * text is compared. The last case writes the code to a file and compares the bytes on disk with
 * the code itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/records/ProgressCode.h"

using Entry = engine::PrefStore::Entry;
namespace Code = game::ProgressCode;

namespace {

// The values are ones that a careless round trip would change: "007", "-0" and a 23-digit text
// would not survive being read as numbers, one key contains "=" and a line break, and one text is
// empty.
std::vector<Entry> Sample() {
    engine::MemoryPrefStore store;
    store.SetInt("Coins", 340);
    store.SetInt("Level_Animals", 12);
    store.SetInt("Level_", 3);
    store.SetInt("IsLocked_Space", 0);
    store.SetInt("Stats_QuizStreak", 5);
    // The lowest int, written as a subtraction because 2147483648 does not fit an int and so
    // cannot simply be negated.
    store.SetInt("Rating_NEXT_MIN_COUNT", -2147483647 - 1);
    store.SetString("DailyQuiz", "638712345678901234");
    store.SetString("LastRewardTime", "0");
    store.SetString("Leading", "007");
    store.SetString("MinusZero", "-0");
    store.SetString("Huge", "12345678901234567890123");
    store.SetString("Odd=key\n", "line\nbreak \xC3\xA9 \xF0\x9F\x98\x80");
    store.SetString("Empty", "");
    return store.Entries();
}

}  // namespace

TEST(ProgressCode, EveryValueComesBackAsItWasKept) {
    const std::vector<Entry> entries = Sample();
    const std::string code = Code::Encode(entries);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(code.rfind("WR1-", 0), 0u) << code;
    std::vector<Entry> back;
    std::string error;
    ASSERT_TRUE(Code::Decode(code, back, error)) << error;
    EXPECT_EQ(back, entries);
    // Pasted in lower case, across lines, without its dashes: the same code.
    std::string loose;
    // The cast is needed because tolower is undefined for negative char values.
    for (const char c : code)
        if (c != '-') loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    loose.insert(loose.size() / 2, "\n  ");
    ASSERT_TRUE(Code::Decode(loose, back, error)) << error;
    EXPECT_EQ(back, entries);
    // The summary names the category at level 12, not the random game at level 3.
    EXPECT_EQ(Code::Summary(entries), "Level 12 in Animals \xC2\xB7 340 diamonds \xC2\xB7 streak 5");
}

TEST(ProgressCode, EveryTruncationAndEveryChangedCharacterIsRefused) {
    const std::string code = Code::Encode(Sample());
    std::vector<Entry> back;
    std::string error;
    for (size_t n = 0; n < code.size(); ++n) {
        // For example, a cut to 4 leaves "WR1-", which without its dash is the "WR1" already tried
        // at 3.
        if (n > 0 && code[n - 1] == '-') continue;  // a cut just after a dash is the cut before it
        EXPECT_FALSE(Code::Decode(code.substr(0, n), back, error)) << "cut to " << n;
        // The list starts empty and is reused for each cut, so this also shows that no refused
        // code left entries in it.
        EXPECT_TRUE(back.empty());
    }
    // Capitals only: a lower-case letter reads as its capital, so swapping the case would not
    // change the code.
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZIU*";
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        for (const char c : alphabet) {
            if (c == code[i]) continue;
            std::string changed = code;
            changed[i] = c;
            EXPECT_FALSE(Code::Decode(changed, back, error)) << "character " << i << " as " << c;
        }
    }
}

TEST(ProgressCode, AForeignOrNewerCodeSaysWhatItIs) {
    std::vector<Entry> back;
    std::string error;
    EXPECT_FALSE(Code::Decode("hello", back, error));
    EXPECT_EQ(error, "This is not a Word Rush progress code.");
    std::string newer = Code::Encode(Sample());
    // Position 2 is the digit of the "WR1-" prefix. The rest of the code stays as it was, yet the
    // answer has to be the newer version and not damage.
    newer[2] = '2';
    EXPECT_FALSE(Code::Decode(newer, back, error));
    EXPECT_EQ(error, "This code comes from a newer version of the game.");
    EXPECT_TRUE(Code::Decode(Code::Encode({}), back, error)) << "an empty store is a sound code";
    EXPECT_EQ(Code::Summary({}), "Level 1 \xC2\xB7 0 diamonds \xC2\xB7 streak 0");
}

TEST(ProgressCode, AFileHoldsTheWholeCodeAndAFolderThatIsNotThereIsSaid) {
    char dirTemplate[] = "/tmp/wordgame-code-XXXXXX";
    // mkdtemp writes the folder's real name over the six X's, so the template has to be a writable
    // array.
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    engine::MemoryPrefStore store;
    for (const Entry& e : Sample()) {
        // Text and numbers go back in through their own setters, so each entry keeps its kind.
        if (e.isText) store.SetString(e.key, e.text);
        else store.SetInt(e.key, e.number);
    }
    std::string error;
    ASSERT_TRUE(Code::WriteFile(dir + "/progress.txt", store, error)) << error;
    std::string text;
    if (std::FILE* f = std::fopen((dir + "/progress.txt").c_str(), "rb")) {
        // The result is kept as an int, so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
    }
    EXPECT_EQ(text, Code::Encode(store.Entries()) + "\n");
    // The text goes to a ".tmp" file beside the target first, which must be gone after a
    // successful write. That is also why the error below names the ".tmp" path.
    EXPECT_FALSE(std::filesystem::exists(dir + "/progress.txt.tmp"));

    EXPECT_FALSE(Code::WriteFile(dir + "/missing/progress.txt", store, error));
    EXPECT_EQ(error, "cannot write " + dir + "/missing/progress.txt.tmp");
    std::filesystem::remove_all(dir);
}
