/*
 * Checks the coin counter's label as the balance changes: small changes appear at once, larger
 * ones run through the values between over 0.3 s. Each test builds a counter on a given balance,
 * changes the balance through ResourceManager and steps the harness to read the label part way and
 * at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/menus/CoinsText.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

using game::CoinsText;
using game::ResourceManager;

class CoinsTextTest : public progress_tests::ProgressTest {
protected:
    CoinsText& Counter(int balance) {
        engine::Harness& h = Start();
        // Set before the counter is created, so that it starts on this balance and does not count
        // up to it.
        ResourceManager::SetCoins(balance);
        auto* canvas = h.GetEngine().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* g = h.GetEngine().CreateGameObject("Coins", &canvas->GetGameObject());
        label = g->AddComponent<engine::Text>();
        CoinsText* counter = g->AddComponent<CoinsText>();
        h.Step();
        return *counter;
    }
    std::string Shown() const { return label->GetText(); }
    // Owned by the engine and replaced by each call to Counter.
    engine::Text* label = nullptr;
};

TEST_F(CoinsTextTest, ChangesUpToTheLimitShowAtOnceLargerOnesCountThrough) {
    struct Case {
        // The limit is one coin either way: 10 to 11 is instant, 10 to 12 already counts.
        int from, to;
        bool instant;
    } const cases[] = {{10, 11, true}, {10, 9, true}, {10, 12, false}, {100, 40, false}};
    for (const Case& c : cases) {
        CoinsText& counter = Counter(c.from);
        EXPECT_EQ(Shown(), std::to_string(c.from)) << "it starts on the balance";
        ResourceManager::SetCoins(c.to);
        harness->Step();
        if (c.instant) {
            EXPECT_EQ(Shown(), std::to_string(c.to)) << c.from << " -> " << c.to;
            continue;
        }
        EXPECT_NE(Shown(), std::to_string(c.to)) << c.from << " -> " << c.to;
        harness->Step(15);  // 16 frames of the 18 that 0.3 s takes
        EXPECT_NE(counter.Coins(), static_cast<float>(c.to)) << c.from << " -> " << c.to << " takes the whole 0.3 s";
        // 19 frames in all, just past the 18 needed.
        harness->Step(3);
        EXPECT_EQ(Shown(), std::to_string(c.to)) << c.from << " -> " << c.to;
    }
}

TEST_F(CoinsTextTest, CountingDownShowsTheWholeCoinsLeft) {
    CoinsText& counter = Counter(20);
    ResourceManager::SetCoins(10);
    harness->Step();
    EXPECT_LT(counter.Coins(), 20.0f);
    EXPECT_GT(counter.Coins(), 19.0f);
    // The count lies between 19 and 20 after one frame, and the label drops the fraction.
    EXPECT_EQ(Shown(), "19");
    // Buying with the whole balance runs down to 0, not to a stray 1.
    ResourceManager::SetCoins(0);
    harness->StepSeconds(0.5);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(CoinsTextTest, CountsInGameTimeAndRestartsFromWhatItShows) {
    CoinsText& counter = Counter(0);
    ResourceManager::SetCoins(300);
    harness->Step();
    const float moving = counter.Coins();
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 a full second of steps must not move the count.
    harness->StepSeconds(1.0);
    EXPECT_EQ(counter.Coins(), moving) << "paused, it waits";
    engine::Time::SetTimeScale(1.0f);
    // A new change mid-count takes its 0.3 s from the value shown then.
    harness->StepSeconds(0.1);
    ResourceManager::SetCoins(0);
    harness->Step();
    const float turned = counter.Coins();
    // By now 23 unpaused frames have passed since the first change, more than its 18, so a count
    // still above 0 shows that the second change began a new 0.3 s.
    harness->Step(15);  // 16 frames of the 18 that 0.3 s takes
    EXPECT_GT(counter.Coins(), 0.0f);
    EXPECT_LT(counter.Coins(), turned);
    harness->Step(3);
    EXPECT_EQ(Shown(), "0");
}

}  // namespace
