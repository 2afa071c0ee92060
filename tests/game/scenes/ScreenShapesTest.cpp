// The game on screens of other shapes than a phone's: square, landscape and extra tall. The bot
// must win a whole level through the touch path, and the word and chips must stay over the
// centred portrait play area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"
#include "tests/game/BotFrame.h"

using namespace engine;

namespace {

using Statics = game_tests::RunStatics;

}  // namespace

TEST(ScreenShapes, TheBotWinsALevelOnSquareWideAndTallScreens) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1000, 1000}, Case{1920, 1080}, Case{2048, 1536}, Case{720, 1600}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Statics statics;
        HarnessOptions options;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        Harness h(std::move(options));
        Engine& e = h.GetEngine();
        MyGame::GameManager::SetLoadGameData({});
        game::RegisterGameScenes(e);
        e.LoadSceneNow("Main");
        std::vector<bool> results;
        game::LevelManager::GameResulted.Add([&results](bool won) { results.push_back(won); });

        // The word's pill sits inside the centred portrait strip, its top bar at the screen's top.
        h.Step();
        const float strip = std::min(static_cast<float>(c.width), c.height * game::FieldSettings::PLAY_AREA_ASPECT);
        const ScreenQuad pill = RectTransform::Of(*e.Find("WordGroup")).Quad();
        EXPECT_GE(pill.center.x - pill.width * 0.5f, (static_cast<float>(c.width) - strip) * 0.5f);
        EXPECT_LE(pill.center.x + pill.width * 0.5f, (static_cast<float>(c.width) + strip) * 0.5f);
        EXPECT_GT(pill.center.y, c.height * 0.8f);

        game::AutoPlayer bot({});
        for (int frame = 0; frame < 90 * 60 && results.empty(); ++frame) {
            game_tests::StepWithBot(h, bot);
        }
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(bot.WrongTaps(), 0);
    }
}
