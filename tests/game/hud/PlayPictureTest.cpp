// The game scene's screens as a player sees them, drawn by the software rasterizer at 540x960:
// play with the top bar, the pause panel, the failure panel under the rating pop-up. Known places
// have known colours. With WG_PICTURES_DIR set, the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/AutoPlayer.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/PausePanel.h"
#include "game/hud/UIManager.h"
#include "game/progress/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"
#include "testsupport/Harness.h"
#include "tests/game/BotFrame.h"
#include "tests/game/RunStatics.h"

namespace {

using engine::Harness;

class PlayPicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HarnessOptions options;
        options.screenWidth = 540;
        options.screenHeight = 960;
        h = std::make_unique<Harness>(std::move(options));
        game::RegisterGameScenes(h->GetEngine());
    }
    void TearDown() override {
        h.reset();
        game_tests::ResetRunStatics();
    }
    void StartGame() {
        MyGame::GameManager::SetLoadGameData({});
        h->GetEngine().LoadSceneNow(game::MainScene::NAME);
        h->Step();
    }
    engine::Image Shot(const std::string& name) {
        engine::Rasterizer rasterizer(1);
        engine::Image image;
        rasterizer.Draw(h->GetEngine().LastDrawList(), image);
        if (const char* dir = std::getenv("WG_PICTURES_DIR")) {
            std::string error;
            EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + name + ".png", image, error)) << error;
        }
        return image;
    }
    static int Brightness(const engine::Image& image, engine::Vector2 p) {
        const uint8_t* px = image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
        return px[0] + px[1] + px[2];
    }
    engine::Vector2 Centre(const std::string& path) {
        return engine::RectTransform::Of(*h->GetEngine().Find("Canvas")->Find(path)).Quad().center;
    }
    std::unique_ptr<Harness> h;
};

TEST_F(PlayPicture, ThePauseButtonAndThePausePanel) {
    StartGame();
    h->StepSeconds(7.0);
    const engine::Image playing = Shot("game-pause-button");
    const engine::Vector2 icon = Centre("PauseButton");
    EXPECT_GT(Brightness(playing, {icon.x - 8, icon.y}), 600) << "the white pause bars";
    h->Tap(icon);
    h->StepSeconds(1.0);
    const engine::Image paused = Shot("game-paused");
    const engine::Vector2 card = Centre("PausePanel/Card");
    EXPECT_GT(Brightness(paused, {card.x - 200.0f, card.y}), 700) << "the white card";
}

TEST_F(PlayPicture, TheFailurePanelStaysUnderTheRatingPopUp) {
    MyGame::GameManager::SetTOTAL_GAME_COUNT(10);
    StartGame();
    game::AutoPlayer::Options options;
    options.mistakeAfter = 1;
    game::AutoPlayer bot(options);
    for (int i = 0; i < 60 * 60 && !bot.Stopped(); ++i) game_tests::StepWithBot(*h, bot);
    game::RatingPopUp* rating = game::SharedUIManager::RatingPopUp();
    ASSERT_TRUE(h->StepUntil([rating] { return rating->Showing(); }, 60 * 5));
    h->StepSeconds(1.0);
    const engine::Image shot = Shot("result-failed-rating");
    // Where the failure card's badge sits, the pop-up's dim lies over it.
    const engine::Vector2 badge = Centre("GameOverPanel/Card/Badge");
    EXPECT_LT(Brightness(shot, badge), 150) << "the failure panel's close mark shows through above the pop-up";
    rating->Hide(false);
    EXPECT_TRUE(h->GetEngine().Find("Canvas")->Find("GameOverPanel/Card")->ActiveSelf()) << "back once it closes";
}

}  // namespace
