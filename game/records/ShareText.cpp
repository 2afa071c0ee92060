#include "game/records/ShareText.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "game/gameplay/LevelManager.h"
#include "game/records/Statistics.h"

namespace game::ShareText {

std::string DailyQuiz(int64_t dayTicks, bool won, int words, int total, int streak) {
    const engine::DateTime d = engine::DateTime::FromTicks(dayTicks);
    char text[160];
    std::snprintf(text, sizeof text, "Word Rush daily %04d-%02d-%02d %s %d/%d words \xC2\xB7 streak %d", d.year, d.month,
                  d.day, won ? "\xE2\x9C\x94" : "\xE2\x9C\x98", words, total, streak);
    return text;
}

std::string Today(int64_t nowTicks) {
    const Statistics::Figures f = Statistics::Read(nowTicks);
    const Statistics::DayResult today = f.lastWeek[Statistics::WEEK - 1];
    if (today != Statistics::DayResult::None) {
        const bool won = today == Statistics::DayResult::Won;
        const int total = LevelManager::GetWordCountForDailyQuiz();
        return DailyQuiz(nowTicks, won, won ? total : f.todaysQuizWords, total, f.quizStreak);
    }
    char text[160];
    std::snprintf(text, sizeof text, "Word Rush \xC2\xB7 streak %d \xC2\xB7 %d games won", f.quizStreak, f.gamesWon);
    return text;
}

}  // namespace game::ShareText
