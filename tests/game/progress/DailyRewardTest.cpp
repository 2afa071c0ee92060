// The daily reward's bookkeeping over the fake wall clock: whole 24-hour periods since the last
// collection, an amount drawn once and kept, and the payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/app/Engine.h"
#include "game/progress/GameManager.h"
#include "game/content/GameSettings.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/progress/ResourceManager.h"
#include "ProgressTestSupport.h"

using namespace game;
using MyGame::GameManager;
using progress_tests::ProgressTest;

using DailyReward = ProgressTest;

TEST_F(DailyReward, OnAFirstRunARewardIsPendingWithAnAuthoredAmountThatStaysTheSame) {
    Start();
    ASSERT_TRUE(GameManager::HasPendingDailyReward());
    const int amount = GameManager::PendingRewardValue();
    const std::vector<int>& rewards = GameSettings::Default()->DailyRewardSetting().rewards;
    EXPECT_NE(std::find(rewards.begin(), rewards.end(), amount), rewards.end()) << amount;
    EXPECT_EQ(PrefManager::GetInt(PrefKeys::PENDING_REWARD_VALUE), amount) << "stored for the next visit";
    for (int visit = 0; visit < 5; ++visit) EXPECT_EQ(GameManager::PendingRewardValue(), amount);
}

TEST_F(DailyReward, ACollectionAt20IsPendingAgainFrom20TheNextDayNotAtMidnight) {
    engine::Harness& h = Start(engine::DateTime{2024, 5, 10, 20, 0, 0});
    ASSERT_TRUE(GameManager::GetReward(false));
    EXPECT_FALSE(GameManager::HasPendingDailyReward());
    EXPECT_EQ(GameManager::PendingRewardValue(), -1);
    const struct {
        engine::DateTime at;
        bool pending;
    } cases[] = {
        {{2024, 5, 10, 23, 59, 59}, false},
        {{2024, 5, 11, 0, 0, 0}, false},  // a new calendar day is not enough
        {{2024, 5, 11, 19, 59, 59}, false},
        {{2024, 5, 11, 20, 0, 0}, true},
        {{2024, 5, 14, 8, 0, 0}, true},
    };
    for (const auto& c : cases) {
        h.Clock().Set(c.at);
        EXPECT_EQ(GameManager::HasPendingDailyReward(), c.pending) << c.at.day << " " << c.at.hour << ":" << c.at.minute;
    }
}

TEST_F(DailyReward, DoubledPaysTwiceTheStoredAmountOnceOnly) {
    Start();
    ResourceManager::SetCoins(100);
    GameManager::SetPendingRewardValue(25);
    ASSERT_TRUE(GameManager::GetReward(true));
    EXPECT_EQ(ResourceManager::Coins(), 150);
    EXPECT_EQ(PrefManager::GetInt(PrefKeys::PENDING_REWARD_VALUE), -1);
    EXPECT_FALSE(GameManager::GetReward(true));
    EXPECT_FALSE(GameManager::GetReward(false));
    EXPECT_EQ(ResourceManager::Coins(), 150);
}

TEST_F(DailyReward, AnAmountNotYetDrawnIsDrawnWhenPaid) {
    Start();
    ASSERT_TRUE(GameManager::GetReward(false));
    const std::vector<int>& rewards = GameSettings::Default()->DailyRewardSetting().rewards;
    EXPECT_NE(std::find(rewards.begin(), rewards.end(), ResourceManager::Coins()), rewards.end());
}

TEST_F(DailyReward, APaymentStopsAtTheLargestBalance) {
    Start();
    ResourceManager::SetCoins(std::numeric_limits<int>::max() - 10);
    GameManager::SetPendingRewardValue(25);
    ASSERT_TRUE(GameManager::GetReward(true));
    EXPECT_EQ(ResourceManager::Coins(), std::numeric_limits<int>::max());
}

TEST_F(DailyReward, DrawnAmountsOfZeroOrLessAreDrawnAgain) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::HarnessOptions o;
        o.contentDir = progress_tests::FixtureDir("zero_rewards");  // 0, -5, 0 and 7
        o.seed = seed;
        Start(std::move(o));
        EXPECT_EQ(GameManager::PendingRewardValue(), 7) << "seed " << seed;
    }
}
