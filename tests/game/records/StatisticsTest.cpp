#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/progress/PrefManager.h"
#include "game/records/Statistics.h"
#include "testsupport/Harness.h"

using game::Statistics;
using Day = Statistics::DayResult;

namespace {

int64_t At(int day, int hour = 12) { return engine::DateTime{2026, 12, day, hour, 0, 0}.ToTicks(); }

void Quiz(bool won, int day, int hour = 12) { Statistics::RecordGame(won, true, won ? 10 : 3, At(day, hour)); }

}  // namespace

TEST(Statistics, AStreakGrowsByConsecutiveDaysAndAMissedDayEndsIt) {
    engine::Harness h;
    Quiz(true, 1, 23);
    Quiz(true, 2, 0);  // just after midnight: the next day
    Quiz(true, 3);
    EXPECT_EQ(Statistics::Read(At(3)).quizStreak, 3);
    EXPECT_EQ(Statistics::Read(At(4)).quizStreak, 3) << "yesterday's win keeps the streak alive today";
    EXPECT_EQ(Statistics::Read(At(5)).quizStreak, 0) << "a missed day ends it";
    Quiz(true, 5);
    const Statistics::Figures f = Statistics::Read(At(5));
    EXPECT_EQ(f.quizStreak, 1);
    EXPECT_EQ(f.quizLongestStreak, 3);
}

TEST(Statistics, AClockSetBackOrASecondWinTheSameDayAddsNothing) {
    engine::Harness h;
    Quiz(true, 10);
    Quiz(true, 11);
    Quiz(true, 11, 20);  // the same day again
    EXPECT_EQ(Statistics::Read(At(11)).quizStreak, 2);
    Quiz(true, 10);  // the clock moved back a day
    Quiz(true, 9);
    Quiz(false, 8);
    Statistics::Figures f = Statistics::Read(At(11));
    EXPECT_EQ(f.quizStreak, 2);
    EXPECT_EQ(f.quizLongestStreak, 2);
    EXPECT_EQ(f.lastWeek[5], Day::Won);
    EXPECT_EQ(f.lastWeek[6], Day::Won);
    EXPECT_EQ(f.lastWeek[4], Day::None) << "a day behind the latest one seen is never added";
    // Moving the clock on again continues from the latest day seen.
    Quiz(true, 12);
    EXPECT_EQ(Statistics::Read(At(12)).quizStreak, 3);
}

TEST(Statistics, DamagedQuizDaysAreDroppedAndTheSoundOnesStillCount) {
    engine::Harness h;
    Quiz(true, 1);
    Quiz(true, 2);
    const std::string sound = game::PrefManager::GetString(Statistics::QUIZ_DAYS, "");
    ASSERT_NE(sound.find(','), std::string::npos);
    // Empty items, no colon, no day, nothing after the colon, a trailing comma.
    game::PrefManager::SetString(Statistics::QUIZ_DAYS, ",junk,," + sound + ",7:,:W3,");
    const Statistics::Figures f = Statistics::Read(At(2));
    EXPECT_EQ(f.quizStreak, 2);
    EXPECT_EQ(f.lastWeek[5], Day::Won);
    EXPECT_EQ(f.lastWeek[6], Day::Won);
    Quiz(true, 3);
    EXPECT_EQ(Statistics::Read(At(3)).quizStreak, 3) << "a day after damaged ones is still added";
}

TEST(Statistics, TheLastWeekShowsLossesWinsAndGaps) {
    engine::Harness h;
    Quiz(true, 1);
    Quiz(false, 4);
    Quiz(false, 6);
    Quiz(true, 6);  // lost, then won the same day: a won day
    const Statistics::Figures f = Statistics::Read(At(7));
    EXPECT_EQ(f.lastWeek, (std::array<Day, 7>{Day::Won, Day::None, Day::None, Day::Lost, Day::None, Day::Won, Day::None}));
    EXPECT_EQ(Statistics::Read(At(8)).lastWeek[0], Day::None) << "a win a week old has left the chart";
}

TEST(Statistics, GamesWinsWordsAndHowFarLostGamesGot) {
    engine::Harness h;
    for (const auto& [won, words] : {std::pair{true, 4}, {false, 0}, {false, 2}, {false, 2}, {false, 15}})
        Statistics::RecordGame(won, false, words, At(1));
    const Statistics::Figures f = Statistics::Read(At(1));
    EXPECT_EQ(f.gamesPlayed, 5);
    EXPECT_EQ(f.gamesWon, 1);
    EXPECT_EQ(f.winPercent, 20);
    EXPECT_EQ(f.wordsCompleted, 23);
    EXPECT_EQ(f.lostAfterWords[0], 1);
    EXPECT_EQ(f.lostAfterWords[2], 2);
    EXPECT_EQ(f.lostAfterWords[Statistics::LOST_BUCKETS - 1], 1) << "the last bar holds every longer game";
    EXPECT_EQ(f.quizStreak, 0);
}
