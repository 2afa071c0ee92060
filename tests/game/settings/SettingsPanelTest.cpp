// The settings panel as a player reaches it: the menu's gear opens it, every row is a switch a
// tap flips (stored at once, shown in words), "Done" closes it; a game opens the same panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuNames.h"
#include "game/settings/SettingSwitch.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/settings/SettingsTestSupport.h"

using game::Settings;
using Option = game::Settings::Option;

namespace {

void TapOn(engine::Harness& h, const std::string& name) {
    engine::GameObject* g = h.GetEngine().Find(name);
    ASSERT_TRUE(g && g->ActiveInHierarchy()) << name;
    h.Tap(engine::RectTransform::Of(*g).Quad().center);
    h.StepSeconds(0.5);
}

}  // namespace

TEST(SettingsPanel, TheMenusGearOpensItAndEachRowFlipsStoresAndShowsItsSwitch) {
    game_tests::RunStatics statics;
    engine::Harness h;
    game::RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow("MainMenu");
    h.StepSeconds(1);
    TapOn(h, MainMenu::MenuNames::COLLECT_BUTTON);
    h.StepSeconds(1);
    game::SettingsPanel* panel = game::SharedUIManager::SettingsPanel();
    ASSERT_FALSE(panel->Showing());
    TapOn(h, MainMenu::MenuNames::SETTINGS_BUTTON);
    ASSERT_TRUE(panel->Showing());

    for (const Option option : Settings::ALL) {
        SCOPED_TRACE(Settings::Key(option));
        engine::GameObject* row = h.GetEngine().Find(Settings::Key(option));
        ASSERT_NE(row, nullptr);
        const auto* toggle = row->GetComponent<game::SettingSwitch>();
        const engine::Text* state = row->Find("Switch/State")->GetComponent<engine::Text>();
        EXPECT_EQ(state->GetText(), game::SettingSwitch::OFF_TEXT);
        TapOn(h, Settings::Key(option));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Settings::Key(option), -1), 1);
        EXPECT_TRUE(Settings::IsOn(option));
        EXPECT_TRUE(toggle->ShowsOn());
        EXPECT_EQ(state->GetText(), game::SettingSwitch::ON_TEXT);
        TapOn(h, Settings::Key(option));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Settings::Key(option), -1), 0);
        EXPECT_EQ(state->GetText(), game::SettingSwitch::OFF_TEXT);
    }
    // A run's value shows on its switch too.
    Settings::Override(Option::WordHint, true);
    EXPECT_TRUE(h.GetEngine().Find("Setting_WordHint")->GetComponent<game::SettingSwitch>()->ShowsOn());

    TapOn(h, "DoneButton");
    EXPECT_FALSE(panel->Showing());
}

// What the pause panel's gear calls: the same panel over a game, whose top bar follows a
// switch flipped there before the panel is even closed.
TEST(SettingsPanel, OpensOverAGameWhereASwitchTakesEffectAtOnce) {
    game_tests::RunStatics statics;
    engine::Harness h;
    MyGame::GameManager::SetLoadGameData(settings_test::LevelOf("Animals"));
    game::RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow("Main");
    h.StepSeconds(1);
    game::SettingsPanel::Open();
    game::SettingsPanel::Open();  // a second call while it is up changes nothing
    h.StepSeconds(0.5);
    ASSERT_TRUE(game::SharedUIManager::SettingsPanel()->Showing());
    const float coinsX = engine::RectTransform::Of(*h.GetEngine().Find("CoinCounter")).Quad().center.x;
    TapOn(h, "Setting_LeftHanded");
    EXPECT_NEAR(engine::RectTransform::Of(*h.GetEngine().Find("CoinCounter")).Quad().center.x,
                static_cast<float>(h.GetEngine().ScreenWidth()) - coinsX, 0.5f);
}
