#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "game/progress/PrefManager.h"
#include "game/progress/PrefsDump.h"
#include "ProgressTestSupport.h"

using namespace game;
using engine::DateTime;
using progress_tests::ProgressTest;

class PrefManagerEncodings : public ProgressTest {};

TEST_F(PrefManagerEncodings, LongsAreDecimalText) {
    engine::Harness& h = Start();
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {42, "42"},
        {-7, "-7"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases) {
        PrefManager::SetLong("L", value);
        EXPECT_EQ(h.Prefs().GetString("L"), text);
        EXPECT_EQ(PrefManager::GetLong("L", 5), value);
    }
    EXPECT_EQ(PrefManager::GetLong("Absent", -12), -12);
    EXPECT_FALSE(PrefManager::HasKey("Absent")) << "reading a default stores nothing";
}

TEST_F(PrefManagerEncodings, DatesAreLocalTickCounts) {
    engine::Harness& h = Start();
    PrefManager::SetDate("D", DateTime{2020, 1, 1, 0, 0, 0});
    EXPECT_EQ(h.Prefs().GetString("D"), "637134336000000000");
    const DateTime withTicks{2024, 2, 29, 23, 59, 58, 1234567};
    PrefManager::SetDate("D", withTicks);
    EXPECT_EQ(PrefManager::GetDate("D"), withTicks);
    EXPECT_EQ(PrefManager::GetDate("Absent"), DateTime{}) << "the default is the earliest date";
    EXPECT_EQ(PrefManager::GetDateTicks("Absent"), 0);
}

TEST_F(PrefManagerEncodings, BoolsAreOneAndZero) {
    engine::Harness& h = Start();
    PrefManager::SetBool("B", true);
    EXPECT_EQ(h.Prefs().GetInt("B", -1), 1);
    PrefManager::SetBool("B", false);
    EXPECT_EQ(h.Prefs().GetInt("B", -1), 0);
    EXPECT_TRUE(PrefManager::GetBool("Absent", true));
    EXPECT_FALSE(PrefManager::GetBool("Absent", false));
    h.Prefs().SetInt("B", 2);
    EXPECT_FALSE(PrefManager::GetBool("B", true)) << "only a stored 1 reads as true";
}

TEST_F(PrefManagerEncodings, DamagedLongAndDateTextsReadAsTheDefaultAndAreReported) {
    engine::Harness& h = Start();
    const std::vector<std::string> damaged = {"", "abc", "12x", " 12", "+12", "1.5", "99999999999999999999"};
    for (const std::string& text : damaged) {
        h.LogLines().Clear();
        h.Prefs().SetString("L", text);
        EXPECT_EQ(PrefManager::GetLong("L", 77), 77) << '"' << text << '"';
        EXPECT_TRUE(h.LogLines().ContainsError("\"L\"")) << '"' << text << '"';
        EXPECT_EQ(h.Prefs().GetString("L"), text) << "the damaged text is kept for inspection";
    }
    // A whole number that is no date (before year 1 or after 9999) is damaged too.
    for (const std::string& text : {std::string("-1"), std::string("3155378976000000000"), std::string("noon")}) {
        h.LogLines().Clear();
        h.Prefs().SetString("D", text);
        EXPECT_EQ(PrefManager::GetDate("D", DateTime{2021, 5, 6}), (DateTime{2021, 5, 6})) << text;
        EXPECT_TRUE(h.LogLines().ContainsError("\"D\"")) << text;
    }
}

TEST_F(PrefManagerEncodings, ClearErasesEveryKeyAndTheDumpListsThemSorted) {
    engine::Harness& h = Start();
    PrefManager::SetInt("Coins", 30);
    PrefManager::SetString("Note", "two\nlines");
    PrefManager::SetLong("DailyQuiz", 637134336000000000);
    EXPECT_EQ(DumpPrefs(h.Prefs()), "Coins=30\nDailyQuiz=637134336000000000\nNote=two\\nlines\n");
    PrefManager::Clear();
    EXPECT_FALSE(PrefManager::HasKey("Coins"));
    EXPECT_EQ(DumpPrefs(h.Prefs()), "");
}

// A key with a NUL once ended the listing there; every byte must show, and no key may pass for
// another (an '=' inside a key, a line feed inside a value).
TEST_F(PrefManagerEncodings, TheDumpShowsEveryByteOfKeysAndValues) {
    engine::Harness& h = Start();
    const struct {
        std::string key, value, line;
    } cases[] = {
        {std::string("Level_\0Zoo", 10), "2", "Level_\\x00Zoo=2"},
        {"a=b", "c", "a\\x3Db=c"},
        {"Tab\tBell\x07", "x\x7F", "Tab\\tBell\\x07=x\\x7F"},
        {"Level_Caf\xC3\xA9", "\xE2\x82\xAC", "Level_Caf\xC3\xA9=\xE2\x82\xAC"},  // UTF-8 stays readable
        {"Bad\xC3", "\xC0\xAF\xED\xA0\x80", "Bad\\xC3=\\xC0\\xAF\\xED\\xA0\\x80"},  // stray, overlong, surrogate
        {"C1\xC2\x85", "back\\slash", "C1\\xC2\\x85=back\\\\slash"},
    };
    for (const auto& c : cases) {
        PrefManager::Clear();
        PrefManager::SetString(c.key, c.value);
        EXPECT_EQ(DumpPrefs(h.Prefs()), c.line + "\n") << c.line;
    }
}
