// A player's records, kept in keys of their own beside the described progress (a store written
// before them reads as all zeros): games played and won, words completed, how far lost games
// got, and the daily quiz's streaks and last seven days. Days are local calendar days; a clock
// moved back never lengthens a streak or adds a day, a missed day ends the current streak, and a
// day counts once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Statistics {
public:
    // Lost games by words completed: 0, 1, ... and the last bucket for LOST_BUCKETS - 1 or more.
    static constexpr int LOST_BUCKETS = 10;
    static constexpr int WEEK = 7;

    enum class DayResult { None, Lost, Won };

    struct Figures {
        int gamesPlayed = 0;
        int gamesWon = 0;
        int winPercent = 0;  // of games played, rounded down; 0 before the first game
        int wordsCompleted = 0;
        int quizStreak = 0;         // consecutive days with a won quiz, today or yesterday the last
        int quizLongestStreak = 0;
        std::array<int, LOST_BUCKETS> lostAfterWords{};
        std::array<DayResult, WEEK> lastWeek{};  // six days ago first, today last
        int todaysQuizWords = 0;  // the most words of a quiz played today
    };

    // Called once at the end of every game, on the day `nowTicks` (local time) falls on.
    static void RecordGame(bool won, bool dailyQuiz, int wordsCompleted, int64_t nowTicks);
    // The figures as of `nowTicks`: a streak whose last win is older than yesterday reads 0.
    static Figures Read(int64_t nowTicks);
    // "key=value" lines, one figure a line, for --print-stats.
    static std::string Describe(const Figures& figures);

    // The stored keys.
    static constexpr const char* GAMES_PLAYED = "Stats_GamesPlayed";
    static constexpr const char* GAMES_WON = "Stats_GamesWon";
    static constexpr const char* WORDS_COMPLETED = "Stats_WordsCompleted";
    static constexpr const char* LOST_AFTER_PREFIX = "Stats_LostAfterWords_";  // + bucket
    static constexpr const char* QUIZ_STREAK = "Stats_QuizStreak";
    static constexpr const char* QUIZ_LONGEST_STREAK = "Stats_QuizLongestStreak";
    static constexpr const char* QUIZ_LAST_WIN_DAY = "Stats_QuizLastWinDay";  // local day number
    static constexpr const char* QUIZ_LAST_DAY = "Stats_QuizLastDay";        // the latest day seen
    static constexpr const char* QUIZ_DAYS = "Stats_QuizDays";  // "day:W10" / "day:L6", newest last

    static int64_t DayOf(int64_t ticks);
};

}  // namespace game
