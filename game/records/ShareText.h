// What a player shares of a day's quiz: the date, how many words, the streak, and none of the
// quiz's words, so a friend who has yet to play it learns nothing of it.
#pragma once

#include <cstdint>
#include <string>

namespace game::ShareText {

// "Word Rush daily 2027-01-02 ✔ 10/10 words · streak 5" (✘ for a lost quiz).
std::string DailyQuiz(int64_t dayTicks, bool won, int words, int total, int streak);
// The share of the statistics panel: today's quiz when there is one, else the streak and wins.
std::string Today(int64_t nowTicks);

}  // namespace game::ShareText
