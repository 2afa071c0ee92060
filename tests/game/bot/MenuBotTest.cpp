// The autoplay bot in the real menu, its touches going through the touch path: it collects the
// daily reward first, then starts what it was asked for, dragging the list to reach a category.
#include <algorithm>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/bot/AutoPlayer.h"
#include "game/menus/MenuNames.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tests/game/BotFrame.h"

namespace {

using game::ResourceManager;
using MyGame::GameManager;

class MenuBotTest : public menu_tests::MenuTest {
protected:
    // Runs the bot until a game is requested (the game scene is in place) or the budget runs out.
    bool PlayUntilAGame(MainMenu::MenuBot::Wish wish, int frames) {
        game::AutoPlayer::Options options;
        options.menu = std::move(wish);
        game::AutoPlayer bot(options);
        for (int i = 0; i < frames; ++i) {
            if (SceneName() == game::SceneNames::MAIN) return true;
            game_tests::StepWithBot(*harness, bot);
            if (auto* list = Find(MainMenu::MenuNames::CATEGORY_LIST))
                maxScroll = std::max(maxScroll, list->GetComponent<engine::ScrollRect>()->Offset());
        }
        return SceneName() == game::SceneNames::MAIN;
    }
    float maxScroll = 0.0f;
};

TEST_F(MenuBotTest, CollectsTheRewardThenScrollsToTheWishedCategory) {
    OpenMenu([] { GameManager::SetPendingRewardValue(30); });
    ASSERT_TRUE(PlayUntilAGame({"Transport", false}, 1200));
    EXPECT_EQ(ResourceManager::Coins(), 30) << "the reward first";
    EXPECT_FALSE(GameManager::HasPendingDailyReward());
    EXPECT_EQ(GameManager::LoadGameData().id, "Transport");
    EXPECT_GT(maxScroll, 300.0f) << "Transport lies below the first screen of tiles";
}

TEST_F(MenuBotTest, FallsBackToTheRandomGameWhenTheWishCannotBePlayed) {
    struct Case {
        const char* what;
        MainMenu::MenuBot::Wish wish;
    } const cases[] = {
        {"a locked category the balance cannot buy", {"Ocean", false}},
        {"today's quiz already won", {"", true}},
    };
    for (const Case& c : cases) {
        OpenMenu([] {
            GameManager::GetReward(false);
            ResourceManager::CompleteDailyQuiz();
        });
        ASSERT_TRUE(PlayUntilAGame(c.wish, 600)) << c.what;
        EXPECT_EQ(GameManager::LoadGameData().GameLevelType, MyGame::GameLevelType::Level) << c.what;
        EXPECT_EQ(GameManager::LoadGameData().id, "") << c.what;
    }
}

TEST_F(MenuBotTest, BuysALockedCategoryItCanAffordAndPlaysIt) {
    OpenMenu([] {
        GameManager::GetReward(false);
        ResourceManager::SetCoins(260);
    });
    ASSERT_TRUE(PlayUntilAGame({"Ocean", false}, 1500));
    EXPECT_EQ(ResourceManager::Coins(), 10);
    EXPECT_EQ(GameManager::LoadGameData().id, "Ocean");
}

}  // namespace
