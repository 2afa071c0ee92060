/*
 * Holds the content checks and loaders to the messages they give for sound and broken JSON.
 * Category text takes the short way, through Parse, a ContentReader and Categories::Read, and the
 * test reads the reader's problem list. Whole-file cases build a content folder with edited files
 * and run CheckGameContent on its path. Several tests then Start an engine on the same folder and
 * load from it, expecting the same verdict as the check. Start must come before any Default() call
 * here, since the harness options decide which folder the engine reads. Table-driven tests give
 * each case one fault, so a rule that fires twice or sets off another shows up in the problem
 * count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "game/content/Categories.h"
#include "game/content/ContentReader.h"
#include "game/content/GameSettings.h"
#include "game/content/WordListRules.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameContent.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace game;
using progress_tests::ContentDirWith;
using progress_tests::FixtureDir;
using progress_tests::ProgressTest;

namespace {

// Runs the category rules on text in memory, with no folder or engine. The name given to the
// reader becomes the prefix of each problem, which is why expectations built on this helper start
// with "Categories.json: " and no directory.
std::vector<std::string> ProblemsOfCategories(const std::string& text) {
    ContentReader reader("Categories.json");
    Categories::Read(engine::Assets::Parse(text, "Categories.json"), reader);
    return reader.Problems();
}

// Puts a newline after each entry, so an empty list gives an empty string. Comparing the result
// with "" therefore checks that nothing was reported, and a failure prints the problems themselves
// instead of a bare count.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A category object with one field replaced.
std::string CategoryWith(const std::string& name, const std::string& extra, const std::string& words) {
    // Both extra and words are pasted in as raw JSON. A non-empty extra must end with a comma,
    // because "words" follows it directly; an empty extra leaves out preLocked, which the "missing
    // flag" case relies on. The name is not escaped, so it must not hold a quote or a backslash.
    return R"({"name": ")" + name + R"(", "icon": "paw", "iconCodepoint": "F3E9", )" + extra + R"("words": )" + words + "}";
}

}  // namespace

// Adds nothing to ProgressTest; the tests use its Start and its harness member, and the separate
// name groups them in the test output.
class ContentAssets : public ProgressTest {};

TEST_F(ContentAssets, ShippedContentLoadsAndPassesTheCheck) {
    Start();
    const auto categories = Categories::Default();
    ASSERT_GE(categories->size(), 12u);
    // Compares addresses, not contents: two equal copies would fail. The shared pointer held in
    // categories keeps the first object alive, so the second call cannot match merely by reusing a
    // freed address.
    EXPECT_EQ(categories.get(), Categories::Default().get()) << "the same loaded asset on every access";
    const Category& animals = (*categories)[0];
    EXPECT_EQ(animals.name, "Animals");
    EXPECT_EQ(animals.icon.name, "paw");
    EXPECT_EQ(animals.icon.codepoint, U'\xF3E9');
    EXPECT_FALSE(animals.preLocked);
    EXPECT_EQ(animals.words.front(), "CAT");
    // Without this flag the loop would pass unnoticed if no category were locked, as its
    // expectations run for locked ones alone.
    bool anyLocked = false;
    for (const Category& c : *categories)
        if (c.preLocked) {
            anyLocked = true;
            EXPECT_GT(c.lockDetails.value, 0) << c.name;
            EXPECT_EQ(c.lockDetails.type, LockDetails::Type::Coins);
        }
    EXPECT_TRUE(anyLocked);

    const auto settings = GameSettings::Default();
    EXPECT_FALSE(settings->DailyRewardSetting().rewards.empty());
    EXPECT_TRUE(settings->PrivatePolicySetting().enable);
    EXPECT_EQ(settings->PrivatePolicySetting().url, "https://example.com/privacy");
    // The same id is reached by two accessors, one direct and one through AdsSettings, and both
    // must agree.
    EXPECT_EQ(settings->IosAdmobSetting().interstitialId, settings->AdsSettings().iosAdmobSetting.interstitialId);
    EXPECT_STREQ(GameSettings::DEFAULT_NAME, "GameSettings");
    EXPECT_STREQ(GameSettings::DAILY_REWARD_SETTING, "_dailyRewardSetting");

    // Runs the check on the default folder by path, apart from the engine started above. Any rule
    // made stricter than the shipped content allows fails here with its message.
    EXPECT_EQ(Joined(CheckGameContent(engine::Harness::DefaultContentDir())), "");
}

// The start-up check is the only read of the files: what it found sound is what the game plays,
// even if a file is damaged on disk afterwards, and a bad file is still caught first.
TEST_F(ContentAssets, TheGamePlaysTheContentTheCheckRead) {
    engine::HarnessOptions o;
    // The test overwrites files in this folder further down, so it has to be a folder of its own
    // and not the shipped content or a fixture that other tests read.
    const std::string dir = ContentDirWith("");
    o.contentDir = dir;
    engine::Harness& h = Start(std::move(o));
    // Must run before the files are damaged: this call reads them, and false means it found
    // nothing wrong. The assertion stops the test otherwise, since the rest would prove nothing
    // about kept records.
    ASSERT_FALSE(ContentErrorScene::LoadIfContentIsBad(h.GetEngine()));
    // Opening the stream truncates the file, and the temporary is destroyed at the end of the
    // statement, which flushes and closes it. The damage is thus on disk before Default() is
    // called below.
    for (const char* file : {"Categories.json", "GameSettings.json"}) std::ofstream(dir + "/" + file) << "{ damaged";
    // Declared outside the macro because the assignment inside ASSERT_NO_THROW happens in a nested
    // scope, and the pointer is needed afterwards.
    std::shared_ptr<const Categories> categories;
    ASSERT_NO_THROW(categories = Categories::Default());
    EXPECT_EQ((*categories)[0].name, "Animals");
    EXPECT_EQ(categories.get(), Categories::Default().get());
    EXPECT_NO_THROW(GameSettings::Default());

    // A second Start replaces the sound folder with one holding a bad word. The expectations from
    // here on use h2, not the earlier reference.
    engine::HarnessOptions bad;
    bad.contentDir = FixtureDir("bad_word");
    engine::Harness& h2 = Start(std::move(bad));
    // Passes the engine's own content object instead of a folder path, so that the check and the
    // Default() call after it work on the same content. Checking by path would say nothing about
    // what the engine keeps.
    EXPECT_EQ(CheckGameContent(h2.GetEngine().Content()).size(), 1u);
    EXPECT_THROW(Categories::Default(), engine::FormatError) << "records of a bad file are never kept";
}

TEST_F(ContentAssets, CheckNamesTheFileAndPlaceOfABadWord) {
    const std::string dir = FixtureDir("bad_word");
    const auto problems = CheckGameContent(dir);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    // Indices count from 0, so this is the 40th word of the second category. The message starts
    // with the folder exactly as it was passed in, followed by the file name.
    EXPECT_EQ(problems[0], dir + "/Categories.json: categories[1].words[39]: \"CL3MENTINE\" has '3', outside A to Z");
}

TEST_F(ContentAssets, LoadingBadContentRaisesTheSameMessage) {
    engine::HarnessOptions o;
    const std::string dir = FixtureDir("bad_word");
    o.contentDir = dir;
    Start(std::move(o));
    try {
        Categories::Default();
        // Reached when Default() returns normally. FAIL records the failure and returns from the
        // test, so a load that wrongly succeeds cannot slip past the catch block.
        FAIL() << "bad content loaded";
    } catch (const engine::FormatError& e) {
        // The full text must match, folder included, so the loader and the check have to build the
        // message alike. With no problem found, at(0) throws and the test fails instead of reading
        // past the end.
        EXPECT_EQ(std::string(e.what()), CheckGameContent(dir).at(0));
    }
    // The other asset of the folder is sound and still loads.
    EXPECT_NO_THROW(GameSettings::Default());
}

TEST_F(ContentAssets, MalformedJsonAndRewardsWithoutAPositiveAmount) {
    const std::string dir = FixtureDir("malformed");
    const auto problems = CheckGameContent(dir);
    ASSERT_EQ(problems.size(), 2u) << Joined(problems);
    EXPECT_EQ(problems[0].rfind(dir + "/Categories.json:3:42: parse error", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1], dir + "/GameSettings.json: _dailyRewardSetting.rewards: needs at least one amount above 0");

    engine::HarnessOptions o;
    o.contentDir = dir;
    Start(std::move(o));
    EXPECT_THROW(Categories::Default(), engine::FormatError);
    EXPECT_THROW(GameSettings::Default(), engine::FormatError);
}

TEST_F(ContentAssets, EachRuleNamesItsPlace) {
    const std::string ok = R"(["CAT", "DOG"])";
    struct Case {
        const char* what;
        std::string list;      // the categories list
        std::string expected;  // the one problem reported
    };
    // Each case is worded to break one rule. In "duplicate name" the second Pets holds COW, so no
    // word repeats as well. A repeat is reported at its later place, but a plural is reported at
    // the plural wherever it stands: GLOVES at 0 is named although "Glove" comes after it at 2.
    const std::vector<Case> cases = {
        {"empty name", "[" + CategoryWith("", R"("preLocked": false, )", ok) + "]",
         "categories[0].name: empty name"},
        {"duplicate name",
         "[" + CategoryWith("Pets", R"("preLocked": false, )", ok) + "," +
             CategoryWith("Pets", R"("preLocked": false, )", R"(["COW"])") + "]",
         "categories[1].name: duplicate name \"Pets\" (first at categories[0])"},
        {"duplicate word after upper-casing", "[" + CategoryWith("Pets", R"("preLocked": false, )", R"(["CAT", "DOG", "cat"])") + "]",
         "categories[0].words[2]: \"cat\" repeats categories[0].words[0]"},
        {"a word in two categories",
         "[" + CategoryWith("Pets", R"("preLocked": false, )", ok) + "," +
             CategoryWith("Farm", R"("preLocked": false, )", R"(["COW", "cat"])") + "]",
         "categories[1].words[1]: \"cat\" is also in \"Pets\" (categories[0].words[0]): a word belongs to one category"},
        {"a word beside its plain plural", "[" + CategoryWith("Wear", R"("preLocked": false, )", R"(["GLOVES", "HAT", "Glove"])") + "]",
         "categories[0].words[0]: \"GLOVES\" is the plural of \"Glove\" (categories[0].words[2]): keep one of them"},
        {"a plural in -ES", "[" + CategoryWith("Home", R"("preLocked": false, )", R"(["BOX", "BOXES"])") + "]",
         "categories[0].words[1]: \"BOXES\" is the plural of \"BOX\" (categories[0].words[0]): keep one of them"},
        {"a plural in -IES", "[" + CategoryWith("Fruit", R"("preLocked": false, )", R"(["CHERRY", "CHERRIES"])") + "]",
         "categories[0].words[1]: \"CHERRIES\" is the plural of \"CHERRY\" (categories[0].words[0]): keep one of them"},
        {"space in a word", "[" + CategoryWith("Pets", R"("preLocked": false, )", R"(["CAT", "GUINEA PIG"])") + "]",
         "categories[0].words[1]: \"GUINEA PIG\" has ' ', outside A to Z"},
        {"empty word", "[" + CategoryWith("Pets", R"("preLocked": false, )", R"(["CAT", ""])") + "]",
         "categories[0].words[1]: empty word"},
        {"empty word list", "[" + CategoryWith("Pets", R"("preLocked": false, )", "[]") + "]", "categories[0].words: no words"},
        {"word that is not text", "[" + CategoryWith("Pets", R"("preLocked": false, )", R"(["CAT", 7])") + "]",
         "categories[0].words[1]: expected text"},
        {"locked without a price",
         "[" + CategoryWith("Pets", R"("preLocked": true, "lockDetails": {"type": "Coins", "value": 0}, )", ok) + "]",
         "categories[0].lockDetails.value: a category that starts locked needs a price above 0, found 0"},
        {"locked without lock details", "[" + CategoryWith("Pets", R"("preLocked": true, )", ok) + "]",
         "categories[0].lockDetails: missing"},
        {"unknown currency",
         "[" + CategoryWith("Pets", R"("preLocked": true, "lockDetails": {"type": "Gems", "value": 5}, )", ok) + "]",
         "categories[0].lockDetails.type: expected \"Coins\" (or 0)"},
        {"missing flag", "[" + CategoryWith("Pets", "", ok) + "]", "categories[0].preLocked: missing"},
        {"bad codepoint", R"([{"name": "Pets", "icon": "paw", "iconCodepoint": "XYZ", "preLocked": false, "words": ["CAT"]}])",
         "categories[0].iconCodepoint: \"XYZ\" is not a hex codepoint"},
    };
    // An open category after each list, so that none is all locked.
    const std::string open = CategoryWith("Open", R"("preLocked": false, )", R"(["ZEBRA"])");
    for (const Case& c : cases) {
        // Drops the closing bracket and puts the open category last, so "[{Pets}]" becomes
        // "[{Pets},{Open}]". Adding it at the end keeps the indices in the expected messages
        // unchanged. Its word, ZEBRA, must not appear in any case, or a second problem would be
        // reported.
        const std::string list = c.list.substr(0, c.list.size() - 1) + "," + open + "]";
        const auto problems = ProblemsOfCategories(R"({"categories": )" + list + "}");
        // An ASSERT, because the next line indexes problems[0], which would be out of bounds on an
        // empty list. It also ends the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(problems.size(), 1u) << c.what << "\n" << Joined(problems);
        EXPECT_EQ(problems[0], "Categories.json: " + c.expected) << c.what;
    }
    // With the list absent, its absence is the sole complaint; the rules about needing a category
    // or an open one must not add their own.
    EXPECT_EQ(Joined(ProblemsOfCategories(R"({"items": []})")), "Categories.json: categories: missing\n");
}

// Pins which spellings count as a plural and their order: the word plus S comes first, then ES for
// a word ending in S, or IES in place of a Y after a consonant. BUSS is accepted as a harmless
// candidate, since it matters only if a list really holds it. An empty word yields nothing, not a
// lone "S".
TEST(WordListRules, OnlyPlainPluralsCount) {
    EXPECT_EQ(game::PlainPlurals("GLOVE"), (std::vector<std::string>{"GLOVES"}));
    EXPECT_EQ(game::PlainPlurals("BUS"), (std::vector<std::string>{"BUSS", "BUSES"}));
    EXPECT_EQ(game::PlainPlurals("PONY"), (std::vector<std::string>{"PONYS", "PONIES"}));
    EXPECT_EQ(game::PlainPlurals("DAY"), (std::vector<std::string>{"DAYS"})) << "a vowel before Y";
    EXPECT_EQ(game::PlainPlurals("PLAN"), (std::vector<std::string>{"PLANS"})) << "PLANES is no plural of PLAN";
    EXPECT_TRUE(game::PlainPlurals("").empty());
}

// Repeats are found whatever their case and wherever they fall, each naming the first word it
// repeats, in the order of the list; text that is no word takes no part.
TEST_F(ContentAssets, EveryRepeatNamesTheFirstWordItRepeats) {
    // Index 6 repeats "cat" at 4 as well as "CAT" at 0, and must name 0. The last two entries show
    // that a word with a character outside A to Z still takes part in the search for repeats:
    // index 8 is reported twice, first for the '4' and then for repeating index 7.
    const std::string words = R"(["CAT", "dog", 7, "", "cat", "Dog", "CAT", "c4t", "C4T"])";
    const std::string open = CategoryWith("Open", R"("preLocked": false, )", R"(["ZEBRA"])");
    EXPECT_EQ(Joined(ProblemsOfCategories(R"({"categories": [)" + CategoryWith("Pets", R"("preLocked": false, )", words) +
                                          "," + open + "]}")),
              "Categories.json: categories[0].words[2]: expected text\n"
              "Categories.json: categories[0].words[3]: empty word\n"
              "Categories.json: categories[0].words[4]: \"cat\" repeats categories[0].words[0]\n"
              "Categories.json: categories[0].words[5]: \"Dog\" repeats categories[0].words[1]\n"
              "Categories.json: categories[0].words[6]: \"CAT\" repeats categories[0].words[0]\n"
              "Categories.json: categories[0].words[7]: \"c4t\" has '4', outside A to Z\n"
              "Categories.json: categories[0].words[8]: \"C4T\" has '4', outside A to Z\n"
              "Categories.json: categories[0].words[8]: \"C4T\" repeats categories[0].words[7]\n");

    // A long list: 300 words, then each again backwards in lower case.
    const auto name = [](size_t i) {
        std::string w;
        // Writes i + 1 in base 26 with the lowest digit first: 0 gives "B", 25 gives "AB", 299
        // gives "OL" (300 = 11 * 26 + 14). The top digit is never 0, so the names are distinct. No
        // name is another's plural while N stays below 469; at i = 468 the name is "BS", the
        // plural of "B", which would add a problem that expected does not list.
        for (size_t n = i + 1; n > 0; n /= 26) w += static_cast<char>('A' + n % 26);
        return w;
    };
    std::string list = "[";
    std::string expected;
    constexpr size_t N = 300;
    for (size_t i = 0; i < N; ++i) list.append("\"").append(name(i)).append("\",");
    // Word k of the second half lands at index N + k and repeats index N - 1 - k. For k = 0,
    // words[300] "ol" repeats words[299]; for k = 299, words[599] "b" repeats words[0]. Running
    // backwards makes the distance differ for each pair, so a search that looked at neighbours or
    // at a fixed offset would fail.
    for (size_t k = 0; k < N; ++k) {
        std::string lower = name(N - 1 - k);
        for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
        // The first loop leaves a comma after each of its words, so this one has to finish the
        // list: a comma after each word but the last, which gets the closing bracket.
        list.append("\"").append(lower).append(k + 1 < N ? "\"," : "\"]");
        expected.append("Categories.json: categories[0].words[").append(std::to_string(N + k)).append("]: \"");
        expected.append(lower).append("\" repeats categories[0].words[").append(std::to_string(N - 1 - k)).append("]\n");
    }
    EXPECT_EQ(Joined(ProblemsOfCategories(R"({"categories": [)" + CategoryWith("Long", R"("preLocked": false, )", list) + "]}")),
              expected);
}

TEST_F(ContentAssets, LockTypeAsNumberAndTheAssetsOwnFieldNameAreAccepted) {
    // The list key is "_categories" here and "categories" elsewhere; both must be read. The type 0
    // stands for Coins, and the lower-case "cat" shows that case alone is no fault.
    const auto problems = ProblemsOfCategories(
        R"({"_categories": [)" + CategoryWith("Pets", R"("preLocked": true, "lockDetails": {"type": 0, "value": 30}, )", R"(["cat"])") +
        "," + CategoryWith("Open", R"("preLocked": false, )", R"(["DOG"])") + "]}");
    EXPECT_EQ(Joined(problems), "");
}

TEST_F(ContentAssets, SpaceCheckLooksAtTheFirstCategoryOnly) {
    Start();
    // Built directly, not through Categories::Read, whose letter rule would report the very words
    // this test needs.
    std::vector<Category> two(2);
    two[0].name = "First";
    two[0].words = {"CAT", "SEA LION", "LINE\nFEED", "DOG"};
    two[1].name = "Second";
    two[1].words = {"POLAR BEAR"};
    // The newline in "LINE\nFEED" counts as a space, and POLAR BEAR in the second category must
    // stay out of the log. Words are logged as they stand and in list order.
    Categories(std::move(two)).CheckAnythingForSpace();
    std::vector<std::string> logged;
    for (const auto& line : harness->LogLines().Lines()) logged.push_back(line.text);
    EXPECT_EQ(logged, (std::vector<std::string>{"SEA LION", "LINE\nFEED"}));

    // Cleared so that the last expectation sees just what the empty object logs. With no first
    // category to look at, the call has to throw, and do so before logging anything.
    harness->LogLines().Clear();
    EXPECT_THROW(Categories().CheckAnythingForSpace(), engine::InvalidOperationError);
    EXPECT_TRUE(harness->LogLines().Lines().empty());
}

// Whatever is wrong in whichever file, the check and loading report it with the file and the
// place, and nothing escapes as a crash: the library's number overflow, nesting deep enough to
// exhaust the stack if it were ever built or copied, plain syntax errors.
TEST_F(ContentAssets, EveryFileIsCheckedAndEveryParseFaultNamesFileAndPlace) {
    const std::string deep(200000, '[');
    struct Case {
        const char* file;
        std::string text;
        std::string expected;  // the start of the one problem reported, after the folder
    };
    const std::vector<Case> cases = {
        {"Main.json", "{\"cameraSpeed\": 1e400}", "/Main.json:1:17: number overflow parsing '1e400'"},
        {"Categories.json", "{\"categories\": [],\n \"notes\": " + deep + "}", "/Categories.json:2:42: nested deeper than 32 levels"},
        {"GamePlayPanel.json", deep, "/GamePlayPanel.json:1:33: nested deeper than 32 levels"},
        {"Field.json", "{\"a\": 1,}", "/Field.json:1:9: parse error"},
        {"Letters.json", "", "/Letters.json:1:1: parse error"},
        {"GameSettings.json", "{\"x\": -1e999}", "/GameSettings.json:1:7: number overflow"},
    };
    for (const Case& c : cases) {
        const std::string dir = progress_tests::ContentDirWith("", {{c.file, c.text}});
        const auto problems = CheckGameContent(dir);
        // A count of one also shows that the other files of the folder are sound and that one
        // parse fault is not reported again by later rules.
        ASSERT_EQ(problems.size(), 1u) << c.file << "\n" << Joined(problems);
        EXPECT_EQ(problems[0].rfind(dir + c.expected, 0), 0u) << problems[0];

        // Loading goes through the same code and says the same.
        engine::HarnessOptions o;
        o.contentDir = dir;
        Start(std::move(o));
        try {
            // LoadJson takes the name without its extension, so "Main.json" is cut at the dot to
            // "Main".
            harness->GetEngine().Content().LoadJson(std::string(c.file).substr(0, std::string(c.file).find('.')));
            FAIL() << c.file << " loaded";
        } catch (const engine::FormatError& e) {
            EXPECT_EQ(std::string(e.what()), problems[0]);
        }
    }
}

// Letters on tiles and the word on its pill must read at 4.5:1 (WCAG 2); the check names the
// place, both colours and the ratio it measured.
TEST_F(ContentAssets, TextBelowFourAndAHalfToOneIsRefusedWithItsRatio) {
    // Reads the file from the source tree, so the edits below start from the real content. EXPECT
    // is used because the ASSERT macros return without a value, which does not compile in a lambda
    // that returns a string.
    const auto shipped = [](const std::string& file) {
        std::string text;
        EXPECT_TRUE(engine::Assets::ReadFile(std::string(WG_SOURCE_DIR) + "/content/" + file, text));
        return text;
    };
    struct Case {
        const char* file;
        std::string from, to;
        size_t problems;
        std::string expected;  // one of them, after the folder
    };
    // One letterColor is measured against several palette entries, so a single edit yields 8
    // problems. For white on #FACC15 the relative luminances are 1 and about 0.636, and (1 + 0.05)
    // / (0.636 + 0.05) is 1.53. The second case changes nothing but the alpha, so transparency has
    // to count in the ratio; its expected text stops before the number.
    const Case cases[] = {
        {"Field.json", R"("letterColor": "#161B3A")", R"("letterColor": "#FFFFFF")", 8,
         "/Field.json: palette[2]: letters #FFFFFF on #FACC15 measure 1.53:1, below 4.5:1"},
        {"Field.json", R"("letterColor": "#161B3A")", R"("letterColor": "#161B3A80")", 8,
         "/Field.json: palette[0]: letters #161B3A80 on #FB7185 measure"},
        {"GamePlayPanel.json", R"("success": "#4ADE80")", R"("success": "#1B5E3A")", 1,
         "/GamePlayPanel.json: colors.success: the word's letters #161B3A on #1B5E3A measure 2.16:1, below 4.5:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = shipped(c.file);
        const size_t at = text.find(c.from);
        // If the shipped file no longer holds the text to replace, the case would test unedited
        // content, so the test stops here.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        const std::string dir = progress_tests::ContentDirWith("", {{c.file, text}});
        const auto problems = CheckGameContent(dir);
        EXPECT_EQ(problems.size(), c.problems) << Joined(problems);
        bool found = false;
        // Searches the whole list because the expected message need not come first: the
        // white-letter case names palette[2].
        for (const std::string& p : problems) found = found || p.rfind(dir + c.expected, 0) == 0;
        EXPECT_TRUE(found) << Joined(problems);
    }
}

// Content that parses and has every field, but with values the game cannot play with: each is
// refused with the file and the place instead of loading silently wrong.
TEST_F(ContentAssets, ValuesOutsideTheirSaneRangeAreRefused) {
    // A file that cannot be opened gives an empty string without any error here. The failure then
    // shows in the search done by edited, or in a problem that differs from the expected one.
    const auto shipped = [](const std::string& file) {
        std::ifstream in(std::string(WG_SOURCE_DIR) + "/content/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // Replaces the first occurrence only, so from must be specific enough to hit the intended
    // place. If it is not found, the expectation fails and the text is returned unchanged.
    const auto edited = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = shipped(file);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string allLocked = shipped("Categories.json");
    // The lengths 18 and 11 are those of the two search strings and must change with them. Each
    // loop ends because its replacement no longer contains what it looks for. Prices are raised
    // from 0 to 5 as well, since a locked category with no price breaks a rule of its own and
    // would hide the one under test.
    for (size_t at; (at = allLocked.find("\"preLocked\": false")) != std::string::npos;) allLocked.replace(at, 18, "\"preLocked\": true");
    for (size_t at; (at = allLocked.find("\"value\": 0}")) != std::string::npos;) allLocked.replace(at, 11, "\"value\": 5}");
    struct Case {
        const char* file;
        std::string text;
        std::string expected;  // the first problem, after the folder
    };
    // The fontSize edit puts the new value before the old one and gives the old one to a new key
    // "x", so the JSON stays valid whatever the shipped size is. Its expected text names the file
    // alone. The swapped pairs, such as [1.65, 1.5], hold values that are each in range, so it
    // takes a comparison of both ends to refuse them.
    const std::vector<Case> cases = {
        {"Categories.json", R"({"categories": []})", "/Categories.json: categories: needs at least one category"},
        {"Categories.json", allLocked, "/Categories.json: categories: every category starts locked"},
        {"Main.json", "[]", "/Main.json: (top level): expected an object at the top level"},
        {"Field.json", "null", "/Field.json: (top level): expected an object at the top level"},
        {"GameSettings.json", "7", "/GameSettings.json: (top level): expected an object at the top level"},
        {"Field.json", edited("Field.json", "[1.5, 1.65]", "[0, 0]"),
         "/Field.json: tilesDistanceRange[0]: must be between 0.5 and 20, found 0"},
        {"Field.json", edited("Field.json", "\"viewWidth\": 5.6", "\"viewWidth\": 2147483647"),
         "/Field.json: viewWidth: must be between 1 and 40, found 2147483647"},
        {"Field.json", edited("Field.json", "[1.5, 1.65]", "[1.65, 1.5]"),
         "/Field.json: tilesDistanceRange: the low end is above the high end"},
        {"Main.json", edited("Main.json", "\"cameraSpeed\": 2.2", "\"cameraSpeed\": 1e300"),
         "/Main.json: cameraSpeed: must be between 0.2 and 20, found 1"},
        {"Main.json", edited("Main.json", "\"_coinRewardForWord\": 5", "\"_coinRewardForWord\": 100000"),
         "/Main.json: _coinRewardForWord: must be between 0 and 1000, found 100000"},
        {"GamePlayPanel.json", edited("GamePlayPanel.json", "\"fontSize\": ", "\"fontSize\": 1e30, \"x\": "),
         "/GamePlayPanel.json: "},
        {"MainMenu.json", edited("MainMenu.json", "\"velocityY\": [6, 12]", "\"velocityY\": [12, 6]"),
         "/MainMenu.json: coinBlast.velocityY: the low end is above the high end"},
        {"MainMenu.json", edited("MainMenu.json", "[[0, 0.6], [1, 1.6]]", "[[0, 0.6], [1, 0]]"),
         "/MainMenu.json: coinCollectCurve[1]: a speed of 0 or less would stop the flight"},
        {"MainMenu.json", edited("MainMenu.json", "\"changeSeconds\": 0.8", "\"changeSeconds\": 3600"),
         "/MainMenu.json: coinCounter.changeSeconds: must be between 0 and 60, found 3600"},
    };
    for (const Case& c : cases) {
        const std::string dir = progress_tests::ContentDirWith("", {{c.file, c.text}});
        const auto problems = CheckGameContent(dir);
        ASSERT_GE(problems.size(), 1u) << c.expected;
        EXPECT_LE(problems.size(), 2u) << Joined(problems);  // [0, 0] is wrong at both ends
        // Pins the first problem, so order matters where there are two: [0, 0] must report index 0
        // before index 1.
        EXPECT_EQ(problems[0].rfind(dir + c.expected, 0), 0u) << problems[0];
    }
}

// Faults that once loaded without a word: an empty colour (drawn white), a store page address
// missing or not text (found only at the rating button's tap), and a key given twice in one
// object (only the last counted). Each names the file and the place.
TEST_F(ContentAssets, QuietFaultsAreRefusedWithTheirPlace) {
    const auto shipped = [](const std::string& file) {
        std::string text;
        EXPECT_TRUE(engine::Assets::ReadFile(std::string(WG_SOURCE_DIR) + "/content/" + file, text));
        return text;
    };
    const auto edited = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = shipped(file);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Includes the comma after the value, so replacing it with "" removes the whole member and
    // link + link gives it twice, both leaving valid JSON around it. This needs the member to have
    // another one after it in the file.
    const std::string link = R"("_googlePlayLink": "https://play.google.com/store/apps/details?id=com.example.wordgame",)";
    struct Case {
        const char* file;
        std::string text;
        std::string expected;  // the one problem, after the folder
    };
    const std::vector<Case> cases = {
        {"Field.json", edited("Field.json", R"("background": "#141A36")", R"("background": "")"),
         "/Field.json: background: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"\""},
        {"Field.json", edited("Field.json", R"(["#FB7185", )", R"(["", )"), "/Field.json: palette[0]: expected a colour"},
        {"GamePlayPanel.json", edited("GamePlayPanel.json", R"("fade": "#060918")", R"("fade": "")"),
         "/GamePlayPanel.json: colors.fade: expected a colour"},
        {"Main.json", edited("Main.json", R"(["#FFF3B0", )", R"(["", )"), "/Main.json: "},
        {"GameSettings.json", edited("GameSettings.json", link, ""), "/GameSettings.json: _googlePlayLink: missing"},
        {"GameSettings.json", edited("GameSettings.json", link, R"("_googlePlayLink": 7,)"),
         "/GameSettings.json: _googlePlayLink: expected text"},
        {"GameSettings.json", edited("GameSettings.json", link, R"("_googlePlayLink": "",)"),
         "/GameSettings.json: _googlePlayLink: expected the store page as an http or https address"},
        {"GameSettings.json", edited("GameSettings.json", link, R"("_googlePlayLink": {"url": "https://x"},)"),
         "/GameSettings.json: _googlePlayLink: expected text"},
        {"Field.json", edited("Field.json", R"("angle": 30,)", R"("angle": 30, "angle": 0,)"),
         "/Field.json: shake.angle: the key is given twice in one object (only the last would count)"},
        {"GamePlayPanel.json", edited("GamePlayPanel.json", R"("success": "#4ADE80",)", R"("success": "#4ADE80", "success": "#FFFFFF",)"),
         "/GamePlayPanel.json: colors.success: the key is given twice"},
        {"Categories.json", edited("Categories.json", R"("name": "Animals",)", R"("name": "Animals", "name": "Pets",)"),
         "/Categories.json: categories[0].name: the key is given twice"},
        {"GameSettings.json", edited("GameSettings.json", link, link + link), "/GameSettings.json: _googlePlayLink: the key is given twice"},
        // Not plain (an escape), so the general parser finds it.
        {"Field.json", edited("Field.json", R"("viewWidth": 5.6)", R"("viewWidth": 5.6, "view\u0057idth": 6)"),
         "/Field.json: viewWidth: the key is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string dir = progress_tests::ContentDirWith("", {{c.file, c.text}});
        const auto problems = CheckGameContent(dir);
        // Exactly one problem: a key given twice must not also bring complaints about its value,
        // and an empty or missing link must not be reported under two rules.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_EQ(problems[0].rfind(dir + c.expected, 0), 0u) << problems[0];
    }
}

// Values the check once called sound that stop every game: a field that never grows past its
// first row, a flight that never lands, a word typed out for days. Each range follows from what
// the game does with the value; the check names the file and the place.
TEST_F(ContentAssets, ValuesThatWouldStopPlayAreRefused) {
    // Applies the edits in order, each searching the text as the earlier ones left it. Some faults
    // need two settings changed together, because the allowed range of one depends on the other.
    const auto edited = [](const std::string& file, const std::vector<std::pair<std::string, std::string>>& edits) {
        std::string text;
        EXPECT_TRUE(engine::Assets::ReadFile(std::string(WG_SOURCE_DIR) + "/content/" + file, text));
        for (const auto& [from, to] : edits) {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return text;
    };
    // The bounds for startAboveViewBottom follow other settings. The upper one, 9.955555, matches
    // viewWidth 5.6 * 16 / 9. The lower one, 0.61, lies 0.01 above the 0.6 that
    // frontCoverageMargin takes away; with a margin of 2 the removal line at -0.5 binds instead,
    // giving -0.49. For viewWidth 3 the same ratio gives a height of 5.333333, and half of that
    // less 0.01 is the 2.656667 in the margin's message.
    const std::string start = R"("startAboveViewBottom": 1.73)", enter = R"("targetWordEnter": [[0, 0.7], [0.5, 1.5], [1, 0.6]])";
    // Each key is a pair of time and speed, so in a message such as targetWordEnter[2][0] the last
    // index is 0 for the time and 1 for the speed. The keys of the "dips to -" case are all in
    // range by themselves; the curve between them falls below zero, so checking the keys alone
    // would miss it.
    const auto enterKeys = [&](const std::string& keys) {
        return edited("GamePlayPanel.json", {{enter, "\"targetWordEnter\": " + keys}});
    };
    // The first two words of the first category. Each replacement keeps CAT and puts the new word
    // second, which is why the messages name categories[0].words[1].
    const std::string words = R"("CAT", "DOG", )";
    struct Case {
        const char* file;
        std::string text;
        std::string expected;  // the one problem, after the folder
    };
    // The weights [0.1, 0.5, 0.5] add up to 1.1, so the first is about 0.09 of the total and falls
    // short of a tenth, although it reads as 0.1. The word of 3000000 letters must be shortened to
    // its first 40 in the message, with the full count given as a number.
    const std::vector<Case> cases = {
        // The first row beyond the front coverage (-frontCoverageMargin, 0.55): no second is made.
        {"Field.json", edited("Field.json", {{start, R"("startAboveViewBottom": 0.5)"}}),
         "/Field.json: startAboveViewBottom: must be between 0.61 and 9.955555, found 0.5: the first row"},
        {"Field.json", edited("Field.json", {{start, R"("startAboveViewBottom": -3)"}}),
         "/Field.json: startAboveViewBottom: must be between 0.61 and"},
        {"Field.json", edited("Field.json", {{start, R"("startAboveViewBottom": 11)"}}),
         "/Field.json: startAboveViewBottom: must be between 0.61 and 9.955555, found 11"},
        // Where rows are removed (half a unit below the view) binds once the coverage reaches further.
        {"Field.json",
         edited("Field.json", {{start, R"("startAboveViewBottom": -0.6)"}, {R"("frontCoverageMargin": -0.6)", R"("frontCoverageMargin": 2)"}}),
         "/Field.json: startAboveViewBottom: must be between -0.49 and"},
        // A narrow view shows less than the margin takes away: nothing ahead is ever made.
        {"Field.json",
         edited("Field.json", {{R"("viewWidth": 5.6)", R"("viewWidth": 3)"}, {R"("frontCoverageMargin": -0.6)", R"("frontCoverageMargin": -3)"}}),
         "/Field.json: frontCoverageMargin: must be between -2.656667 and 20, found -3: lower and the front coverage is empty"},
        {"Field.json", edited("Field.json", {{"[0.9, 0.1]", "[0, 1]"}}), "/Field.json: letterSelectProbabilities[0]: must be above 0"},
        {"Field.json", edited("Field.json", {{"[0.9, 0.1]", "[]"}}), "/Field.json: letterSelectProbabilities: needs a weight"},
        {"Field.json", edited("Field.json", {{"[0.9, 0.1]", "[0.1, 0.5, 0.5]"}}),
         "/Field.json: letterSelectProbabilities[0]: must be at least a tenth of all the weights"},
        // A key time that a float makes infinite, one beyond any flight, and speeds that never land.
        {"GamePlayPanel.json", enterKeys("[[0, 0.7], [0.5, 1.5], [1e300, 0.6]]"),
         "/GamePlayPanel.json: curves.targetWordEnter[2][0]: must be between 0 and 1, found 1e+300: the flight plays"},
        {"GamePlayPanel.json", enterKeys("[[0, 0.7], [9223372036854775808, 0.6]]"),
         "/GamePlayPanel.json: curves.targetWordEnter[1][0]: must be between 0 and 1, found 9.22337e+18"},
        {"GamePlayPanel.json", enterKeys("[[-1, 0.7], [1, 0.6]]"), "/GamePlayPanel.json: curves.targetWordEnter[0][0]: must be between 0 and 1"},
        {"GamePlayPanel.json", enterKeys("[[0, 1e-30], [1, 0.6]]"),
         "/GamePlayPanel.json: curves.targetWordEnter[0][1]: must be between 0.1 and 1000, found 0: a slower flight would hold the field still for more than 2 seconds"},
        {"GamePlayPanel.json", enterKeys("[[0, 1], [0.01, 1], [0.02, 100], [1, 0.6]]"),
         "/GamePlayPanel.json: curves.targetWordEnter: dips to -"},
        {"GamePlayPanel.json", edited("GamePlayPanel.json", {{R"("position": [0, -120], "size": [720, 210])", R"("position": [0, -5000], "size": [720, 210])"}}),
         "/GamePlayPanel.json: tapToPlay.position[1]: must be between -960 and 960, found -5000: off the screen, a game carried on"},
        {"GamePlayPanel.json", edited("GamePlayPanel.json", {{R"("normalPoint": [0, -225])", R"("normalPoint": [0, 290])"}}),
         "/GamePlayPanel.json: wordGroup.normalPoint[1]: must be between -1920 and 0, found 290"},
        // The pill must hold the longest word a category may hold.
        {"GamePlayPanel.json", edited("GamePlayPanel.json", {{R"("size": [660, 140])", R"("size": [400, 140])"}}),
         "/GamePlayPanel.json: wordGroup.size: a width of 400 holds fewer than 12 letters at font size 72: needs 607"},
        {"Categories.json", edited("Categories.json", {{words, R"("CAT", ")" + std::string(3000000, 'A') + "\", "}}),
         "/Categories.json: categories[0].words[1]: \"" + std::string(40, 'A') + "...\" has 3000000 letters, more than the 12 the word pill holds"},
        {"Categories.json", edited("Categories.json", {{words, R"("CAT", "ABCDEFGHIJKLM", )"}}),
         "/Categories.json: categories[0].words[1]: \"ABCDEFGHIJKLM\" has 13 letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.substr(0, 120));
        const std::string dir = progress_tests::ContentDirWith("", {{c.file, c.text}});
        const auto problems = CheckGameContent(dir);
        // Output is cut to 2000 characters here and 400 below, so that a message which did quote
        // the huge word in full would not flood the log.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems).substr(0, 2000);
        EXPECT_EQ(problems[0].rfind(dir + c.expected, 0), 0u) << problems[0].substr(0, 400);
    }
    // Twelve letters, and keys at both ends of the flight, are still fine.
    const std::string fine = progress_tests::ContentDirWith(
        "", {{"Categories.json", edited("Categories.json", {{words, R"("CAT", "ABCDEFGHIJKL", )"}})},
             {"GamePlayPanel.json", enterKeys("[[0, 0.1], [1, 1000]]")}});
    // Shows that the limits themselves are allowed: 12 letters, times 0 and 1, and speeds 0.1 and
    // 1000. A comparison changed from "below" to "at or below" would fail here while each refusal
    // above still passed.
    EXPECT_EQ(Joined(CheckGameContent(fine)), "");
}
