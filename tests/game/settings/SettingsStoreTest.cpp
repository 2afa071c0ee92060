// The settings as stored switches: what each reads as, who may change it, and what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "game/Game.h"
#include "game/settings/Settings.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"

using game::Settings;
using Option = game::Settings::Option;

// A run's value wins over a stored one, and a stored one over the platform's suggestion. Each row
// is tried on each setting, with its own statics and harness.
TEST(SettingsStore, EachKeyReadsAsChoiceThenRunThenPlatform) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int platform;
        int run;  // -1: no --setting
        bool on;
    } const cases[] = {
        {"nothing anywhere", -1, 0, -1, false},     {"the platform suggests it", -1, 1, -1, true},
        {"stored 1", 1, 0, -1, true},               {"stored 0 over the platform", 0, 1, -1, false},
        {"stored 2 is no 1", 2, 1, -1, false},      {"the run's 1 over a stored 0", 0, 0, 1, true},
        {"the run's 0 over a stored 1", 1, 1, 0, false},
    };
    for (const Option option : Settings::ALL)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Settings::Key(option)) + ": " + c.what);
            game_tests::RunStatics statics;
            engine::Harness h;
            // A stored value counts as a choice even when it is neither 0 nor 1: in the row with 2
            // the platform's 1 is not used, and since 2 is not 1 the setting reads off.
            if (c.stored >= 0) engine::PlayerPrefs::SetInt(Settings::Key(option), c.stored);
            Settings::SetPlatformDefault(option, c.platform == 1);
            if (c.run >= 0) Settings::Override(option, c.run == 1);
            EXPECT_EQ(Settings::IsOn(option), c.on);
            // Only the player's own choice is ever written.
            EXPECT_EQ(engine::PlayerPrefs::HasKey(Settings::Key(option)), c.stored >= 0);
        }
}

// The first three calls to Set give two announcements: off to on, no change, on to off. A listener
// can therefore take each one as a real change.
TEST(SettingsStore, AChoiceIsStoredAsOneOrZeroAndAnnouncedOnlyWhenItChangesWhatIsRead) {
    game_tests::RunStatics statics;
    engine::Harness h;
    std::vector<Option> heard;
    Settings::Changed.Add([&heard](Option o) { heard.push_back(o); });
    Settings::Set(Option::WordHint, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_WordHint", -1), 1);
    Settings::Set(Option::WordHint, true);
    Settings::Set(Option::WordHint, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_WordHint", -1), 0);
    EXPECT_EQ(heard, (std::vector<Option>{Option::WordHint, Option::WordHint}));
    // Under a run's value a stored choice changes nothing that is read.
    Settings::Override(Option::WordHint, true);
    // Forgets whatever the Override above may have announced, so only the Set that follows is
    // judged.
    heard.clear();
    Settings::Set(Option::WordHint, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Settings::WordHint());
}

TEST(SettingsStore, KeysAreTheStoredOnesAndAnUnknownRunSettingIsRefusedByName) {
    const std::vector<std::string> keys = {"Setting_ReducedMotion", "Setting_RelaxedPace", "Setting_LargeLetters",
                                           "Setting_HighContrast",  "Setting_LeftHanded",  "Setting_WordHint",
                                           "Setting_Haptics"};
    // The index ties each key to its place in ALL, so a new order there fails here too. Renaming a
    // key would leave choices stored under the old name unread.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Settings::Key(Settings::ALL[i]), keys[i]);
        EXPECT_EQ(Settings::FromKey(keys[i]), Settings::ALL[i]);
    }
    EXPECT_FALSE(Settings::FromKey("Setting_Loud"));
    EXPECT_FALSE(Settings::FromKey("setting_haptics"));

    game_tests::RunStatics statics;
    engine::Harness h;
    game::GameLaunch launch;
    // One good and one bad name together: the bad one is enough to stop the launch with status 2,
    // and the message also lists a key that does exist.
    launch.settings = {{"Setting_WordHint", 1}, {"Setting_Loud", 1}};
    game::Game g(h.GetEngine(), launch);
    const game::LaunchResult result = g.Start();
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.message.find("no setting named \"Setting_Loud\""), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Setting_ReducedMotion"), std::string::npos) << result.message;
}

TEST(SettingsStore, ARunsSettingsAndThePagesWishesAreAppliedWithoutBeingStored) {
    game_tests::RunStatics statics;
    engine::Harness h;
    game::GameLaunch launch;
    launch.settings = {{"Setting_LargeLetters", 1}, {"Setting_LeftHanded", 0}};
    // These wishes must act as a platform suggestion does: the setting reads as on, but no key is
    // written.
    launch.prefersReducedMotion = true;
    launch.prefersMoreContrast = true;
    engine::PlayerPrefs::SetInt("Setting_LeftHanded", 1);
    game::Game g(h.GetEngine(), launch);
    // A refused launch gives status 2, as in the test above; here the status must be negative
    // before the settings are worth reading.
    ASSERT_LT(g.Start().status, 0);
    EXPECT_TRUE(Settings::LargeLetters());
    EXPECT_FALSE(Settings::LeftHanded());
    EXPECT_TRUE(Settings::ReducedMotion());
    EXPECT_TRUE(Settings::HighContrast());
    EXPECT_FALSE(Settings::Haptics()) << "nothing here can vibrate";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Setting_LargeLetters"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Setting_ReducedMotion"));
    // The run's 0 hides the stored 1 without replacing it, so the player's choice is still there
    // afterwards.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_LeftHanded", -1), 1);
}
