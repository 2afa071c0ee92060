// Settings change what play draws (larger letters, marks, a hint, a mark beside the level):
// their text is made ready when the game scene is built, as the rest of play's is.
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "game/gameplay/LevelManager.h"
#include "tests/game/settings/SettingsTestSupport.h"

using game::Settings;

TEST(SettingsGlyphs, AWatchedLevelUnderEachSettingRasterizesNoGlyphInPlay) {
    for (const Settings::Option option : Settings::ALL) {
        SCOPED_TRACE(Settings::Key(option));
        game_tests::RunStatics statics;
        engine::HarnessOptions options;
        options.seed = 3;
        engine::Harness h(std::move(options));
        engine::Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(true);
        Settings::Override(option, true);
        MyGame::GameManager::SetLoadGameData({});
        game::RegisterGameScenes(e);
        e.LoadSceneNow("Main");
        const long long built = h.Atlas().RasterizedCount();
        bool over = false;
        game::LevelManager::GameResulted.Add([&over](bool) { over = true; });
        game::AutoPlayer::Options bot;
        bot.seed = 3;
        bot.mistakeAfter = 4;  // a word won, then a loss: every mark
        game::AutoPlayer player(bot);
        bool clean = true;
        for (int frame = 0; frame < 120 * 60 && !over && clean; ++frame) {
            game_tests::StepWithBot(h, player);
            if (h.Atlas().RasterizedCount() == built) continue;
            ADD_FAILURE() << "glyph rasterized in play, frame " << frame;
            clean = false;
        }
        EXPECT_TRUE(over || !clean);
    }
}
