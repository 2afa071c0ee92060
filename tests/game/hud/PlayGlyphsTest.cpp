// A drawn game rasterizes its text while its scene is built, never in play: the bot plays level
// 1 through the touch path, watched, and the glyph atlas must not rasterize from the first
// frame of play to the result.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/core/Scene.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/PlayGlyphs.h"
#include "game/progress/GameManager.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/scenes/GameScenes.h"
#include "game/progress/Splash.h"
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

engine::HarnessOptions Screen(uint64_t seed, int width, int height) {
    engine::HarnessOptions options;
    options.seed = seed;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

// A level-1 game scene built straight away, watched.
void OpenWatchedLevel(engine::Engine& e) {
    e.SetDrawEveryFrame(true);
    MyGame::GameManager::SetLoadGameData({});
    game::RegisterGameScenes(e);
    e.LoadSceneNow("Main");
}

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
        engine::Harness h(Screen(c.seed, c.width, c.height));
        OpenWatchedLevel(h.GetEngine());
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
        if (scene->Name() == game::StartupSceneName()) continue;  // its frames warm ahead, a piece each
        ASSERT_EQ(h.Atlas().RasterizedCount(), before) << "frame " << frame << " in " << e.ActiveScene().Name();
    }
    EXPECT_EQ(games, 2);
    EXPECT_GE(loads, 3) << "menu, game, next game";
}

// The start-up scene warms what every level draws before any game scene exists, from the content
// and the screen alone: if the panel's layout moved away from those sizes, the first game would
// open with a hitch again (and play would still be safe, warmed by the game scene itself).
TEST(PlayGlyphs, TheStartUpWarmUpAsksForTheSizesTheGameSceneDraws) {
    const struct {
        int width, height;
    } screens[] = {{1080, 1920}, {720, 1080}, {1440, 1600}, {600, 1400}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        game_tests::RunStatics statics;
        engine::Harness h(Screen(1, screen.width, screen.height));
        engine::Engine& e = h.GetEngine();
        OpenWatchedLevel(e);
        const game::GamePlayPanel* panel = game::LevelManager::Instance()->GamePlayPanel();
        ASSERT_NE(panel, nullptr);
        const game::PlayGlyphs::AnyLevel here = panel->GetComponent<game::PlayGlyphs>()->AnyLevelHere();
        const game::PlayGlyphs::AnyLevel ahead = game::PlayGlyphSizesAhead(e);
        // Well inside the margin the warm-up leaves either side of a size.
        const auto same = [](float a, float b) { return a > 0.0f && std::fabs(a - b) <= a * 1e-4f; };
        EXPECT_PRED2(same, here.word, ahead.word);
        EXPECT_PRED2(same, here.level, ahead.level);
        EXPECT_PRED2(same, here.announcement, ahead.announcement);
        EXPECT_PRED2(same, here.flyingLetter, ahead.flyingLetter);
        EXPECT_PRED2(same, here.tilePixelsPerUnit, ahead.tilePixelsPerUnit);
        EXPECT_EQ(here.announcementScales, ahead.announcementScales);
        EXPECT_EQ(here.font, ahead.font);
        EXPECT_EQ(here.levelText, ahead.levelText);
    }
}

// A watched start-up scene warms ahead what every level draws, in its first frames, so the first
// game scene's load has little left to do; a run nobody watches, through the start-up scene, the menu and a whole
// game, rasterizes nothing at all.
TEST(PlayGlyphs, OnlyAWatchedRunWarmsText) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "unwatched");
        game_tests::RunStatics statics;
        engine::Harness h;
        engine::Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(watched);
        game::RegisterGameScenes(e, false);
        e.LoadSceneNow(game::StartupSceneName());
        // The warm-up's pieces, a frame each.
        const game::Splash* splash = e.Find("Splash")->GetComponent<game::Splash>();
        ASSERT_TRUE(h.StepUntil([splash] { return splash->AheadDone(); }, 25));
        ASSERT_EQ(e.ActiveScene().Name(), game::StartupSceneName()) << "the menu comes later";
        const long long startUp = h.Atlas().RasterizedCount();
        EXPECT_EQ(startUp > 0, watched) << "the start-up scene";
        if (watched) {
            EXPECT_EQ(game::PlayGlyphs::WarmAnyLevel(e, game::PlayGlyphSizesAhead(e)), 0) << "already warm";
        }
        game::AutoPlayer player(game::AutoPlayer::Options{});
        bool over = false;
        game::LevelManager::GameResulted.Add([&over](bool) { over = true; });
        long long gameScene = -1;  // what the first game scene's load rasterized
        for (int frame = 0; frame < 200 * 60 && !over; ++frame) {
            const long long before = h.Atlas().RasterizedCount();
            const bool inGame = e.ActiveScene().Name() == "Main";
            game_tests::StepWithBot(h, player);
            if (!inGame && e.ActiveScene().Name() == "Main") gameScene = h.Atlas().RasterizedCount() - before;
        }
        EXPECT_TRUE(over);
        ASSERT_GE(gameScene, 0) << "a game scene was loaded";
        if (watched) {
            // The words' letters at the presentation's scales and the scene's buttons are warm
            // too: next to nothing is left for the game scene's load (one glyph today; 27 when
            // the words' letters were left to it).
            EXPECT_LE(gameScene, 2);
        } else {
            EXPECT_EQ(h.Atlas().RasterizedCount(), 0);
        }
    }
}

}  // namespace
