// A drawn game rasterizes its text while its scene is built, never in play: the bot plays level
// 1 through the touch path, watched, and the glyph atlas must not rasterize from the first
// frame of play to the result.
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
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

}  // namespace
