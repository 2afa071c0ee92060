// The player's records and the moving of progress, through the executable as a player's scripts
// would use them: won quizzes on chosen days, --print-stats, --export-progress, --import-progress.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RunGame.h"

namespace {

using wgtest::RunGame;

// Takes the first place where the key and "=" stand together, so "quiz_streak" cannot match inside
// "quiz_longest_streak=". On the last line, with no newline after it, the length runs past the end
// and substr returns what is left. An absent key gives "(missing)", which no expected figure
// equals.
std::string Figure(const std::string& stats, const std::string& key) {
    const size_t at = stats.find(key + "=");
    if (at == std::string::npos) return "(missing)";
    const size_t start = at + key.size() + 1;
    return stats.substr(start, stats.find('\n', start) - start);
}

struct Player {
    std::string dir;
    // Each win is a process of its own, so the streak can only build up through what is stored in
    // dir. A failed ASSERT here leaves this helper alone; the calling test goes on to its own
    // checks.
    void WinQuizOn(const std::string& day) {
        const auto r = RunGame("--headless --daily --autoplay --games 1 --seed 1 --data-dir " + dir + " --now " + day + "T10:00");
        ASSERT_EQ(r.status, 0) << r.output;
    }
    std::string Stats(const std::string& day) {
        return RunGame("--print-stats --data-dir " + dir + " --now " + day + "T12:00").output;
    }
};

TEST(RecordsCommands, QuizStreaksFollowTheCalendarAndNeverTheClockGoingBack) {
    Player p{wgtest::FreshDir("records-streak").string()};
    for (const char* day : {"2026-12-01", "2026-12-02", "2026-12-03"}) p.WinQuizOn(day);
    EXPECT_EQ(Figure(p.Stats("2026-12-03"), "quiz_streak"), "3");
    p.WinQuizOn("2026-12-02");  // the clock set back a day: the quiz of "yesterday" again
    EXPECT_EQ(Figure(p.Stats("2026-12-03"), "quiz_streak"), "3");
    // The last win was on the 3rd and the 4th had none, so by the 5th nothing is left to continue.
    EXPECT_EQ(Figure(p.Stats("2026-12-05"), "quiz_streak"), "0") << "a missed day ends the streak";
    p.WinQuizOn("2026-12-05");
    const std::string stats = p.Stats("2026-12-05");
    EXPECT_EQ(Figure(stats, "quiz_streak"), "1");
    EXPECT_EQ(Figure(stats, "quiz_longest_streak"), "3");
    // One mark per day, oldest first, ending on the day asked: 29 and 30 November are "--", 1 to 3
    // December "WWW", the 4th "-" and the 5th "W".
    EXPECT_EQ(Figure(stats, "quiz_last_7_days"), "--WWW-W") << stats;
}

TEST(RecordsCommands, ProgressMovesWholeByACodeFileAndABadFileChangesNothing) {
    Player from{wgtest::FreshDir("records-from").string()};
    from.WinQuizOn("2026-12-01");
    // Winning a category level as well gives the exported progress the "Level 2 in Animals" that
    // the import reports below.
    ASSERT_EQ(RunGame("--headless --category Animals --autoplay --games 1 --seed 2 --data-dir " + from.dir).status, 0);
    const std::string file = from.dir + "/progress.txt";
    const auto exported = RunGame("--export-progress " + file + " --data-dir " + from.dir);
    ASSERT_EQ(exported.status, 0) << exported.output;

    const std::string to = wgtest::FreshDir("records-to").string();
    // The receiving folder gets progress of its own first, so the refused import has something to
    // leave alone and the good one something to replace.
    ASSERT_EQ(RunGame("--headless --autoplay --games 1 --seed 3 --data-dir " + to).status, 0);
    const std::string before = RunGame("--print-prefs --data-dir " + to).output;
    std::string code;
    std::getline(std::ifstream(file), code);
    // Dropping the last three characters makes the code incomplete. The temporary stream closes at
    // the end of the statement, so the file is fully written before the game reads it.
    std::ofstream(to + "/bad.txt") << code.substr(0, code.size() - 3) << "\n";
    const auto refused = RunGame("--import-progress " + to + "/bad.txt --data-dir " + to);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("damaged or incomplete"), std::string::npos) << refused.output;
    EXPECT_EQ(RunGame("--print-prefs --data-dir " + to).output, before);

    const auto imported = RunGame("--import-progress " + file + " --data-dir " + to);
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_NE(imported.output.find("Level 2 in Animals"), std::string::npos) << imported.output;
    // Equal listings mean the import replaces the progress and does not merge it: nothing of the
    // earlier game in this folder remains.
    EXPECT_EQ(RunGame("--print-prefs --data-dir " + to).output, RunGame("--print-prefs --data-dir " + from.dir).output);
    // The replaced progress is kept as a code that imports back.
    const auto undone = RunGame("--import-progress " + to + "/progress-before-import-1.txt --data-dir " + to);
    ASSERT_EQ(undone.status, 0) << undone.output;
    EXPECT_EQ(RunGame("--print-prefs --data-dir " + to).output, before);
}

}  // namespace
