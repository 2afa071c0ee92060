// Every preference key the game stores, in one place. "<prefix> + id" keys take a category's
// name; the random game and the daily quiz use the empty id, that is the bare prefix.
#pragma once

namespace game::PrefKeys {

constexpr const char* COINS = "Coins";
constexpr const char* LEVEL_PREFIX = "Level_";
constexpr const char* IS_LOCKED_PREFIX = "IsLocked_";
constexpr const char* DAILY_QUIZ = "DailyQuiz";
constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
constexpr const char* PENDING_REWARD_VALUE = "PendingRewardValue";
constexpr const char* BEST_SCORE = "BEST_SCORE";
constexpr const char* TOTAL_GAME_COUNT = "TOTAL_GAME_COUNT";
constexpr const char* IS_SOUND_ENABLE = "IsSoundEnable";
constexpr const char* RATED = "Rated";
constexpr const char* RATING_NEXT_MIN_COUNT = "Rating_NEXT_MIN_COUNT";
// 1 once a player has tapped a first right letter: the first-game hint is not shown again.
constexpr const char* FIRST_GAME_HINT_DONE = "FirstGameHintDone";

}  // namespace game::PrefKeys
