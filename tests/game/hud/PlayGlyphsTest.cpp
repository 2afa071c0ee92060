// A drawn game rasterizes its text while its scene is built, never in play: the bot plays level
// 1 through the touch path, watched, and the glyph atlas must not rasterize from the first
// frame of play to the result.
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/core/Scene.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/BotFrame.h"
#include "tests/game/RunStatics.h"
#include "testsupport/Harness.h"

namespace {

struct Case {
    const char* name;
    uint64_t seed;
    int mistakeAfter;  // a wrong tap adds any letter to the word and ends the game
    int width, height;
};

TEST(PlayGlyphs, AWatchedLevelRasterizesNoGlyphAfterItsSceneIsBuilt) {
    const Case cases[] = {
        {"won, phone", 1, -1, 1080, 1920},
        {"won, other words", 2, -1, 1080, 1920},
        {"lost on a wrong tile", 3, 4, 1080, 1920},
        {"won, small wide screen", 4, -1, 720, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_tests::RunStatics statics;
        engine::HarnessOptions options;
        options.seed = c.seed;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        engine::Harness h(std::move(options));
        engine::Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(true);
        MyGame::GameManager::SetLoadGameData({});
        game::RegisterGameScenes(e);
        e.LoadSceneNow("Main");
        const long long built = h.Atlas().RasterizedCount();
        EXPECT_GT(built, 0) << "the scene's build warmed the atlas";

        bool over = false;
        game::LevelManager::GameResulted.Add([&over](bool) { over = true; });
        game::AutoPlayer::Options bot;
        bot.seed = c.seed;
        bot.mistakeAfter = c.mistakeAfter;
        game::AutoPlayer player(bot);
        int frames = 0;
        for (; frames < 120 * 60 && !over; ++frames) {
            game_tests::StepWithBot(h, player);
            ASSERT_EQ(h.Atlas().RasterizedCount(), built) << "glyph rasterized in play, frame " << frames;
        }
        EXPECT_TRUE(over) << "the level ended";
        EXPECT_LT(h.Atlas().Pages().size(), static_cast<size_t>(engine::GlyphAtlas::MAX_PAGES))
            << "the warm-up leaves room";
    }
}

// From the start-up scene through the menu, two games, their results and an ad: only the frames
// that build a scene rasterize.
TEST(PlayGlyphs, AWatchedRunThroughMenusGamesAndAdsRasterizesOnlyWhenScenesAreBuilt) {
    game_tests::RunStatics statics;
    engine::Harness h;
    engine::Engine& e = h.GetEngine();
    e.SetDrawEveryFrame(true);
    game::RegisterGameScenes(e);
    e.LoadSceneNow(game::StartupSceneName());
    game::AutoPlayer::Options bot;
    bot.playThroughResults = true;
    game::AutoPlayer player(bot);
    int games = 0, loads = 0;
    game::LevelManager::GameResulted.Add([&games](bool) { ++games; });
    for (int frame = 0; frame < 200 * 60 && games < 2; ++frame) {
        const engine::Scene* scene = &e.ActiveScene();
        const long long before = h.Atlas().RasterizedCount();
        game_tests::StepWithBot(h, player);
        if (scene != &e.ActiveScene()) {
            ++loads;
            continue;
        }
        ASSERT_EQ(h.Atlas().RasterizedCount(), before) << "frame " << frame << " in " << e.ActiveScene().Name();
    }
    EXPECT_EQ(games, 2);
    EXPECT_GE(loads, 3) << "menu, game, next game";
}

}  // namespace
