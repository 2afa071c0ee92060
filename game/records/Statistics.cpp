#include "game/records/Statistics.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/core/Clock.h"
#include "game/progress/PrefManager.h"

namespace game {

namespace {

// Counters stop at the int range's end, as the game count does.
void Increment(const char* key) {
    const int v = PrefManager::GetInt(key, 0);
    if (v < INT_MAX) PrefManager::SetInt(key, std::max(v, 0) + 1);
}

void Add(const char* key, int amount) {
    const long long v = static_cast<long long>(std::max(PrefManager::GetInt(key, 0), 0)) + std::max(amount, 0);
    PrefManager::SetInt(key, static_cast<int>(std::min<long long>(v, INT_MAX)));
}

struct DayEntry {
    int64_t day;
    bool won;
    int words;  // the most completed in the day's quizzes
};

std::vector<DayEntry> ReadDays() {
    std::vector<DayEntry> days;
    const std::string text = PrefManager::GetString(Statistics::QUIZ_DAYS, "");
    for (size_t start = 0; start < text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        const size_t colon = item.find(':');
        if (colon == std::string::npos) continue;  // damaged entries are dropped, not fatal
        const auto day = PrefManager::ParseLong(item.substr(0, colon));
        if (!day || colon + 1 >= item.size()) continue;
        const auto words = PrefManager::ParseLong(item.substr(colon + 2));
        days.push_back({*day, item[colon + 1] == 'W', words ? static_cast<int>(std::clamp<int64_t>(*words, 0, 1000)) : 0});
    }
    return days;
}

void WriteDays(const std::vector<DayEntry>& days) {
    std::string text;
    for (const DayEntry& d : days) {
        if (!text.empty()) text += ',';
        text += PrefManager::FormatLong(d.day) + (d.won ? ":W" : ":L") + std::to_string(d.words);
    }
    PrefManager::SetString(Statistics::QUIZ_DAYS, text);
}

void RecordQuiz(bool won, int words, int64_t today) {
    const int64_t lastDay = PrefManager::GetLong(Statistics::QUIZ_LAST_DAY, INT64_MIN);
    // A clock set back to an earlier day changes nothing: no day is added, no streak grows.
    if (today < lastDay) return;
    PrefManager::SetLong(Statistics::QUIZ_LAST_DAY, today);
    std::vector<DayEntry> days = ReadDays();
    if (!days.empty() && days.back().day == today) {
        days.back().won = days.back().won || won;
        days.back().words = std::max(days.back().words, words);
    } else {
        days.push_back({today, won, words});
    }
    // Only the last week is shown.
    days.erase(std::remove_if(days.begin(), days.end(),
                              [today](const DayEntry& d) { return d.day <= today - Statistics::WEEK; }),
               days.end());
    WriteDays(days);
    if (!won) return;
    const int64_t lastWin = PrefManager::GetLong(Statistics::QUIZ_LAST_WIN_DAY, INT64_MIN);
    if (lastWin == today) return;  // a day counts once
    const int streak = lastWin == today - 1 ? std::max(PrefManager::GetInt(Statistics::QUIZ_STREAK, 0), 0) + 1 : 1;
    PrefManager::SetInt(Statistics::QUIZ_STREAK, streak);
    PrefManager::SetLong(Statistics::QUIZ_LAST_WIN_DAY, today);
    if (streak > PrefManager::GetInt(Statistics::QUIZ_LONGEST_STREAK, 0))
        PrefManager::SetInt(Statistics::QUIZ_LONGEST_STREAK, streak);
}

}  // namespace

int64_t Statistics::DayOf(int64_t ticks) { return engine::DateTime::DateOf(ticks) / engine::TICKS_PER_DAY; }

void Statistics::RecordGame(bool won, bool dailyQuiz, int wordsCompleted, int64_t nowTicks) {
    Increment(GAMES_PLAYED);
    if (won) Increment(GAMES_WON);
    Add(WORDS_COMPLETED, wordsCompleted);
    if (!won) {
        // Built in place: the end of a game is a play frame, which asks nothing of the heap.
        char key[40];
        std::snprintf(key, sizeof key, "%s%d", LOST_AFTER_PREFIX, std::clamp(wordsCompleted, 0, LOST_BUCKETS - 1));
        Increment(key);
    }
    if (dailyQuiz) RecordQuiz(won, std::max(wordsCompleted, 0), DayOf(nowTicks));
}

Statistics::Figures Statistics::Read(int64_t nowTicks) {
    Figures f;
    f.gamesPlayed = std::max(PrefManager::GetInt(GAMES_PLAYED, 0), 0);
    f.gamesWon = std::clamp(PrefManager::GetInt(GAMES_WON, 0), 0, f.gamesPlayed);
    f.winPercent = f.gamesPlayed > 0 ? static_cast<int>(100LL * f.gamesWon / f.gamesPlayed) : 0;
    f.wordsCompleted = std::max(PrefManager::GetInt(WORDS_COMPLETED, 0), 0);
    for (int b = 0; b < LOST_BUCKETS; ++b)
        f.lostAfterWords[static_cast<size_t>(b)] =
            std::max(PrefManager::GetInt(std::string(LOST_AFTER_PREFIX) + std::to_string(b), 0), 0);
    const int64_t today = DayOf(nowTicks);
    const int64_t lastWin = PrefManager::GetLong(QUIZ_LAST_WIN_DAY, INT64_MIN);
    // The streak lives while its last win is today or yesterday (or seems later: a clock set back).
    f.quizStreak = lastWin >= today - 1 ? std::max(PrefManager::GetInt(QUIZ_STREAK, 0), 0) : 0;
    f.quizLongestStreak = std::max(PrefManager::GetInt(QUIZ_LONGEST_STREAK, 0), f.quizStreak);
    for (const DayEntry& d : ReadDays()) {
        const int64_t back = today - d.day;
        if (back < 0 || back >= WEEK) continue;
        f.lastWeek[static_cast<size_t>(WEEK - 1 - back)] = d.won ? DayResult::Won : DayResult::Lost;
        if (back == 0) f.todaysQuizWords = d.words;
    }
    return f;
}

std::string Statistics::Describe(const Figures& f) {
    std::string out;
    const auto line = [&out](const std::string& key, const std::string& value) { out += key + "=" + value + "\n"; };
    line("games_played", std::to_string(f.gamesPlayed));
    line("games_won", std::to_string(f.gamesWon));
    line("win_percent", std::to_string(f.winPercent));
    line("words_completed", std::to_string(f.wordsCompleted));
    line("quiz_streak", std::to_string(f.quizStreak));
    line("quiz_longest_streak", std::to_string(f.quizLongestStreak));
    std::string week;
    for (const DayResult d : f.lastWeek) week += d == DayResult::Won ? 'W' : d == DayResult::Lost ? 'L' : '-';
    line("quiz_last_7_days", week);
    for (int b = 0; b < LOST_BUCKETS; ++b)
        line("lost_after_words_" + std::to_string(b) + (b == LOST_BUCKETS - 1 ? "_or_more" : ""),
             std::to_string(f.lostAfterWords[static_cast<size_t>(b)]));
    return out;
}

}  // namespace game
