// The statistics panel from the menu's button: the figures, the week's marks and the chart as
// the records hold them. The open panel is the picture docs/menu-statistics.png keeps (drawn
// there again with WG_PICTURES_DIR set).
#include <cstdlib>

#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"
#include "game/records/Statistics.h"
#include "game/records/StatisticsPanel.h"
#include "game/scenes/MainMenuScene.h"
#include "tests/app/KeptPicture.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

using game::Statistics;

class StatisticsPanelTest : public menu_tests::MenuTest {};

TEST_F(StatisticsPanelTest, TheMenuButtonShowsTheRecordsAsTheyStand) {
    engine::HarnessOptions phone;  // the size of the pictures docs/ keeps
    phone.screenWidth = 540;
    phone.screenHeight = 960;
    OpenMenu([] {
        MyGame::GameManager::SetPendingRewardValue(0);  // no reward panel over the menu
        game::PrefManager::SetDateTicks(game::PrefKeys::LAST_REWARD_TIME, engine::DateTime{2024, 3, 3, 8, 0, 0}.ToTicks());
        const int64_t today = engine::DateTime{2024, 3, 3, 9, 0, 0}.ToTicks();
        const int64_t day = engine::TICKS_PER_DAY;
        Statistics::RecordGame(true, true, 10, today - 2 * day);
        Statistics::RecordGame(false, true, 6, today - day);
        Statistics::RecordGame(true, true, 10, today);
        for (const int words : {0, 2, 2, 2, 15}) Statistics::RecordGame(false, false, words, today);
        Statistics::RecordGame(true, false, 4, today);
    }, std::move(phone));
    TapOn(game::MainMenuScene::STATISTICS_BUTTON);
    harness->StepSeconds(1.0);
    engine::GameObject& panel = Get("StatisticsPanel");
    ASSERT_TRUE(panel.ActiveInHierarchy());
    const auto figure = [&](const std::string& path) { return panel.Find(path)->GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(figure("Card/Figure0/Number"), "9");   // played
    EXPECT_EQ(figure("Card/Figure1/Number"), "33");  // won 3 of 9
    EXPECT_EQ(figure("Card/Figure2/Number"), "1");   // today's win after yesterday's loss
    EXPECT_EQ(figure("Card/Figure3/Number"), "1");
    EXPECT_EQ(figure("Card/Words/Number"), "51");
    EXPECT_EQ(figure("Card/Day4/Mark"), "\uF12C");
    EXPECT_EQ(figure("Card/Day5/Mark"), "\uF156");
    EXPECT_EQ(figure("Card/Day6/Mark"), "\uF12C");
    EXPECT_EQ(figure("Card/Day3/Mark"), "");
    EXPECT_EQ(figure("Card/Count2"), "3");
    const float tallest = engine::RectTransform::Of(*panel.Find("Card/Bar2")).SizeDelta().y;
    EXPECT_FLOAT_EQ(tallest, game::StatisticsPanel::BAR_HEIGHT);
    EXPECT_LT(engine::RectTransform::Of(*panel.Find("Card/Bar0")).SizeDelta().y, tallest);
    engine::Rasterizer rasterizer(1);
    engine::Image image;
    rasterizer.Draw(harness->GetEngine().LastDrawList(), image);
    if (const char* dir = std::getenv("WG_PICTURES_DIR")) {
        std::string error;
        EXPECT_TRUE(engine::WritePng(std::string(dir) + "/menu-statistics.png", image, error)) << error;
    } else {
        wgtest::ExpectLikeKeptPicture(image, "menu-statistics.png");
    }
    harness->Tap(CentreOf(*panel.Find("Card/CloseButton")));
    harness->StepSeconds(1.0);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

}  // namespace
