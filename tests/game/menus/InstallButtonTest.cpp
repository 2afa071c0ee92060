// The menu's Install button against a scripted installer: it stands only while the platform
// offers installation, a tap opens the platform's prompt once, and where there is no installer
// (the desktop, the headless run) the menu has no such button at all.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/app/Installer.h"
#include "game/menus/MenuNames.h"
#include "game/settings/Settings.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace {

using MainMenu::MenuNames::INSTALL_BUTTON;

// As a browser behaves: the offer is used up by its prompt.
struct ScriptedInstaller final : engine::Installer {
    bool offered = false;
    int prompts = 0;
    bool Offered() const override { return offered; }
    void Prompt() override {
        ++prompts;
        offered = false;
    }
};

void NoRewardPending() { MyGame::GameManager::GetReward(false); }

class InstallButtonTest : public menu_tests::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Installer::SetCurrent(&installer);
    }
    void TearDown() override {
        engine::Installer::SetCurrent(nullptr);
        MenuTest::TearDown();
    }
    bool Shown() const { return Get(INSTALL_BUTTON).ActiveInHierarchy(); }

    ScriptedInstaller installer;
};

TEST_F(InstallButtonTest, NoInstallerNoButton) {
    engine::Installer::SetCurrent(nullptr);
    OpenMenu(NoRewardPending);
    EXPECT_EQ(Find(INSTALL_BUTTON), nullptr);
}

TEST_F(InstallButtonTest, ShownOnlyWhileOfferedAndATapPromptsOnce) {
    OpenMenu(NoRewardPending);
    ASSERT_NE(Find(INSTALL_BUTTON), nullptr);
    EXPECT_FALSE(Shown());
    const engine::Vector2 at = CentreOf(Get(INSTALL_BUTTON));
    harness->Tap(at);  // nothing stands there yet
    harness->Step();
    EXPECT_EQ(installer.prompts, 0);

    installer.offered = true;
    harness->Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Get(INSTALL_BUTTON).Find("Caption")->GetComponentInChildren<engine::Text>()->GetText(), "Install");
    harness->Tap(at);
    harness->Step();
    EXPECT_EQ(installer.prompts, 1);
    EXPECT_FALSE(Shown()) << "the offer was used";
    harness->Tap(at);
    harness->Step();
    EXPECT_EQ(installer.prompts, 1);

    // Offered again (the prompt was dismissed), then installed from the browser's own menu.
    installer.offered = true;
    harness->Step();
    EXPECT_TRUE(Shown());
    installer.offered = false;
    harness->Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(installer.prompts, 1);
}

// Between the statistics and the video buttons, clear of them and of the title, on a 16:9 screen
// and on tall phones, for either hand.
TEST_F(InstallButtonTest, ClearOfItsNeighboursOnEveryScreenAndHand) {
    installer.offered = true;
    const std::pair<int, int> screens[] = {{1080, 1920}, {1080, 2400}, {1170, 2532}, {720, 1600}};
    const char* neighbours[] = {MainMenu::MenuNames::STATISTICS_BUTTON, MainMenu::MenuNames::REWARD_BUTTON,
                                "TitleTileW", "TitleTileO", "SettingsButton", "RatingButton"};
    for (const bool left : {false, true})
        for (const auto& [w, h] : screens) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (left ? " left-handed" : ""));
            engine::HarnessOptions options;
            options.screenWidth = w;
            options.screenHeight = h;
            OpenMenu(NoRewardPending, std::move(options));
            game::Settings::Set(game::Settings::Option::LeftHanded, left);
            harness->Step();
            ASSERT_TRUE(Shown());
            const engine::ScreenQuad button = engine::RectTransform::Of(Get(INSTALL_BUTTON)).Quad();
            // 48 dp of a 360 dp-wide screen.
            EXPECT_GE(std::min(button.width, button.height), 48.0f * static_cast<float>(w) / 360.0f);
            for (const char* name : neighbours) {
                const engine::ScreenQuad other = engine::RectTransform::Of(Get(name)).Quad();
                const bool apart =
                    std::abs(button.center.x - other.center.x) >= (button.width + other.width) * 0.5f ||
                    std::abs(button.center.y - other.center.y) >= (button.height + other.height) * 0.5f;
                EXPECT_TRUE(apart) << name;
            }
        }
}

}  // namespace
