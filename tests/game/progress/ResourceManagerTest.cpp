#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefManager.h"
#include "game/progress/ResourceManager.h"
#include "ProgressTestSupport.h"

using namespace game;
using engine::DateTime;
using engine::TICKS_PER_DAY;
using engine::TICKS_PER_SECOND;
using progress_tests::ProgressTest;

class ResourceManagerStore : public ProgressTest {};

TEST_F(ResourceManagerStore, FreshInstallDefaults) {
    Start();
    EXPECT_EQ(ResourceManager::Coins(), 0);
    EXPECT_EQ(ResourceManager::GetLevelForRandom(), 1);
    EXPECT_TRUE(ResourceManager::HasDailyQuiz());
    size_t unlockedWords = 0;
    for (const Category& c : *ResourceManager::Categories()) {
        EXPECT_EQ(ResourceManager::GetLevelForCategory(c.name), 1) << c.name;
        EXPECT_EQ(ResourceManager::IsCategoryLocked(c.name), c.preLocked) << c.name;
        if (!c.preLocked) unlockedWords += c.words.size();
    }
    EXPECT_EQ(ResourceManager::GetWords("").size(), unlockedWords);
    EXPECT_EQ(MyGame::GameManager::BEST_SCORE(), 0);
    EXPECT_EQ(MyGame::GameManager::TOTAL_GAME_COUNT(), 0);
}

TEST_F(ResourceManagerStore, LockRules) {
    engine::Harness& h = Start();
    const auto categories = ResourceManager::Categories();
    const Category* locked = nullptr;
    const Category* open = nullptr;
    for (const Category& c : *categories) {
        if (c.preLocked && !locked) locked = &c;
        if (!c.preLocked && !open) open = &c;
    }
    ASSERT_TRUE(locked && open);
    struct Case {
        const Category* category;
        int stored;  // stored under "IsLocked_" + name
        bool expectLocked;
    };
    const std::vector<Case> cases = {
        {locked, 1, true}, {locked, 0, false}, {locked, 2, false}, {locked, -1, false},
        {open, 1, false},  {open, 0, false},
    };
    for (const Case& c : cases) {
        h.Prefs().SetInt("IsLocked_" + c.category->name, c.stored);
        EXPECT_EQ(ResourceManager::IsCategoryLocked(c.category->name), c.expectLocked)
            << c.category->name << " stored " << c.stored;
    }
    ResourceManager::SetCategoryLocked(locked->name, false);
    EXPECT_EQ(h.Prefs().GetInt("IsLocked_" + locked->name, -1), 0);
    EXPECT_FALSE(ResourceManager::IsCategoryLocked(locked->name));

    // The random game's pool follows the locks, category after category.
    const std::vector<std::string> pool = ResourceManager::GetWords("");
    EXPECT_NE(std::search(pool.begin(), pool.end(), locked->words.begin(), locked->words.end()), pool.end());
    ResourceManager::SetCategoryLocked(locked->name, true);
    EXPECT_EQ(ResourceManager::GetWords("").size(), pool.size() - locked->words.size());
    EXPECT_EQ(ResourceManager::GetWords(locked->name), locked->words) << "a category's own words, locked or not";

    EXPECT_THROW(ResourceManager::IsCategoryLocked("No Such Category"), engine::InvalidOperationError);
    EXPECT_THROW(ResourceManager::GetWords("No Such Category"), engine::InvalidOperationError);
}

TEST_F(ResourceManagerStore, CoinsChangedFiresOnlyOnAChange) {
    Start();
    std::vector<int> raised;
    ResourceManager::CoinsChanged.Add([&raised](int coins) { raised.push_back(coins); });
    ResourceManager::SetCoins(0);
    ResourceManager::SetCoins(25);
    ResourceManager::SetCoins(25);
    ResourceManager::SetCoins(10);
    EXPECT_EQ(raised, (std::vector<int>{25, 10}));
    EXPECT_EQ(ResourceManager::Coins(), 10);
    EXPECT_EQ(PrefManager::GetInt("Coins"), 10);
}

TEST_F(ResourceManagerStore, AddedCoinsStopAtTheEndsOfTheIntRange) {
    Start();
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        int balance, amount, expected;
    };
    const Case cases[] = {{100, 7, 107}, {MAX - 3, 7, MAX}, {MAX, MAX, MAX}, {10, -4, 6}, {MIN + 1, -5, MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.amount));
        ResourceManager::SetCoins(c.balance);
        ResourceManager::AddCoins(c.amount);
        EXPECT_EQ(ResourceManager::Coins(), c.expected);
    }
    // At the top already: nothing changes, so nothing is announced.
    int raised = 0;
    ResourceManager::CoinsChanged.Add([&raised](int) { ++raised; });
    ResourceManager::SetCoins(MAX);
    raised = 0;
    ResourceManager::AddCoins(5);
    EXPECT_EQ(raised, 0);
}

TEST_F(ResourceManagerStore, CompletingALevelAdvancesOnlyThatId) {
    engine::Harness& h = Start();
    ResourceManager::CompleteLevelForCategory("Animals");
    ResourceManager::CompleteLevelForId("Animals");
    EXPECT_EQ(h.Prefs().GetInt("Level_Animals"), 3);
    EXPECT_FALSE(h.Prefs().HasKey("Level_"));
    EXPECT_EQ(ResourceManager::GetLevelForId("Colours"), 1);

    ResourceManager::CompleteLevelForRandom();
    EXPECT_EQ(h.Prefs().GetInt("Level_"), 2);
    EXPECT_EQ(ResourceManager::GetLevelForId(""), 2);
    EXPECT_EQ(ResourceManager::GetLevelForId("Animals"), 3);

    h.Prefs().SetInt("Level_Colours", std::numeric_limits<int>::max());
    ResourceManager::CompleteLevelForId("Colours");
    EXPECT_EQ(ResourceManager::GetLevelForId("Colours"), std::numeric_limits<int>::max()) << "never wraps negative";
}

TEST_F(ResourceManagerStore, DailyQuizOncePerCalendarDay) {
    struct Case {
        const char* what;
        DateTime won, asked;
        bool available;
    };
    const std::vector<Case> cases = {
        {"won 23:59, asked at midnight", {2024, 3, 4, 23, 59, 0}, {2024, 3, 5, 0, 0, 0}, true},
        {"won 00:01, asked 23:59 the same day", {2024, 3, 5, 0, 1, 0}, {2024, 3, 5, 23, 59, 0}, false},
        {"won 00:01, asked at the next midnight", {2024, 3, 5, 0, 1, 0}, {2024, 3, 6, 0, 0, 0}, true},
        {"won 5 March, asked 5 April at an earlier hour", {2024, 3, 5, 18, 0, 0}, {2024, 4, 5, 9, 0, 0}, true},
        {"won 31 January, asked 1 February", {2024, 1, 31, 12, 0, 0}, {2024, 2, 1, 8, 0, 0}, true},
        {"won a moment ago", {2024, 3, 5, 12, 0, 0}, {2024, 3, 5, 12, 0, 1}, false},
        {"won 5 March, clock set back to 4 March 23:00", {2024, 3, 5, 0, 30, 0}, {2024, 3, 4, 23, 0, 0}, false},
        {"won 5 March, clock set back a month and a day", {2024, 3, 5, 12, 0, 0}, {2024, 2, 4, 12, 0, 0}, false},
    };
    for (const Case& c : cases) {
        engine::Harness& h = Start(c.won);
        EXPECT_TRUE(ResourceManager::HasDailyQuiz()) << c.what << ": never played";
        ResourceManager::CompleteDailyQuiz();
        EXPECT_EQ(h.Prefs().GetString("DailyQuiz"), std::to_string(c.won.ToTicks())) << c.what;
        h.Clock().Set(c.asked);
        EXPECT_EQ(ResourceManager::HasDailyQuiz(), c.available) << c.what;
    }
}

TEST_F(ResourceManagerStore, DamagedDailyQuizDateLeavesTheQuizAvailable) {
    engine::Harness& h = Start();
    h.Prefs().SetString("DailyQuiz", "not a date");
    EXPECT_TRUE(ResourceManager::HasDailyQuiz());
    EXPECT_TRUE(h.LogLines().ContainsError("DailyQuiz"));
    ResourceManager::CompleteDailyQuiz();
    EXPECT_FALSE(ResourceManager::HasDailyQuiz()) << "the next win writes a sound date";
}

TEST_F(ResourceManagerStore, CoinRewardForWordComesFromTheInstance) {
    engine::Harness& h = Start();
    EXPECT_THROW(ResourceManager::CoinRewardForWord(), engine::InvalidOperationError);
    engine::Engine& e = h.GetEngine();
    e.BeginBatch();
    e.CreateGameObject("ResourceManager")->AddComponent<ResourceManager>()->SetCoinRewardForWord(7);
    e.EndBatch();
    EXPECT_EQ(ResourceManager::CoinRewardForWord(), 7);
}

// A quiz won in the last minutes of 9999-12-31 stored a date the store could not read back, so it
// could be won again and again; the clock's ends are clamped to what the store holds.
TEST_F(ResourceManagerStore, TheEndsOfTheDateRangeKeepTheDailyQuizOnceADay) {
    const int64_t last = DateTime{9999, 12, 31, 23, 59, 59}.ToTicks() + TICKS_PER_SECOND - 1;
    engine::Harness& h = Start(DateTime{9999, 12, 31, 23, 58, 0});
    ASSERT_TRUE(ResourceManager::HasDailyQuiz());
    h.Clock().Set(last + 3 * 60 * TICKS_PER_SECOND);  // the game ran on past the last tick
    ResourceManager::CompleteDailyQuiz();
    EXPECT_EQ(h.Prefs().GetString("DailyQuiz"), std::to_string(last)) << "the latest date the store reads";
    EXPECT_FALSE(h.LogLines().ContainsError("DailyQuiz"));
    for (int64_t later : {int64_t{0}, 60 * TICKS_PER_SECOND, TICKS_PER_DAY, 400 * TICKS_PER_DAY}) {
        h.Clock().Set(last + later);
        EXPECT_FALSE(ResourceManager::HasDailyQuiz()) << later;
    }
    // The daily reward is bound the same way.
    h.Clock().Set(last + 5 * TICKS_PER_SECOND);
    MyGame::GameManager::GetReward(false);
    EXPECT_EQ(h.Prefs().GetString("LastRewardTime"), std::to_string(last));
    h.Clock().Set(last + 2 * TICKS_PER_DAY);
    EXPECT_FALSE(MyGame::GameManager::HasPendingDailyReward());

    // The earliest date: written and read back as itself, and nothing before it is written.
    engine::Harness& first = Start(DateTime{1, 1, 1, 0, 0, 0});
    ResourceManager::CompleteDailyQuiz();
    EXPECT_EQ(first.Prefs().GetString("DailyQuiz"), "0");
    PrefManager::SetDateTicks("DailyQuiz", -5);
    EXPECT_EQ(first.Prefs().GetString("DailyQuiz"), "0");
    first.Clock().Set(DateTime{1, 1, 2, 0, 0, 0});
    EXPECT_TRUE(ResourceManager::HasDailyQuiz());
    EXPECT_FALSE(first.LogLines().ContainsError("DailyQuiz"));
}
