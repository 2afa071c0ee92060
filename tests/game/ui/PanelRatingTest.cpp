// When the rating pop-up may be offered, what its two buttons do, the rating button and the
// consent panel's buttons, all tapped through the real touch path.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/progress/GameManager.h"
#include "game/progress/PrefKeys.h"
#include "game/templates/SharedPanelsTemplate.h"
#include "game/ui/RatingButton.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace {

using game::RatingPopUp;
using game::SharedUIManager;
using game::ShowState;
using MyGame::GameManager;

class Rating : public panel_tests::PanelTest {
protected:
    engine::Button& ButtonNamed(const game::ShowHidable& panel, const std::string& name) {
        std::vector<engine::Button*> buttons;
        panel.GetGameObject().GetComponentsInChildren(buttons, true);
        for (engine::Button* b : buttons)
            if (b->Name() == name) return *b;
        ADD_FAILURE() << "no button " << name;
        return *buttons.front();
    }
    void ShowAndWait(game::ShowHidable& panel) {
        panel.Show(true);
        ASSERT_TRUE(harness->StepUntil([&] { return panel.CurrentShowState() == ShowState::Show; }, 120));
    }
    void WaitHidden(const game::ShowHidable& panel) {
        ASSERT_TRUE(harness->StepUntil([&] { return !panel.Showing(); }, 120));
    }
};

TEST_F(Rating, AvailableOnceMoreGamesThanTheBarWerePlayed) {
    struct Case {
        int games;
        std::optional<int> nextMinCount;  // nothing stored: the bar is 5
        bool rated;
        bool available;
    } const cases[] = {
        {0, {}, false, false}, {5, {}, false, false}, {6, {}, false, true},
        {56, 56, false, false}, {57, 56, false, true}, {1000, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games);
        Start();
        GameManager::SetTOTAL_GAME_COUNT(c.games);
        if (c.nextMinCount) engine::PlayerPrefs::SetInt(game::PrefKeys::RATING_NEXT_MIN_COUNT, *c.nextMinCount);
        if (c.rated) engine::PlayerPrefs::SetInt(game::PrefKeys::RATED, 1);
        EXPECT_EQ(RatingPopUp::Available(), c.available);
    }
}

TEST_F(Rating, LaterMovesTheBarFiftyGamesOnAndRateEndsTheOffersForGood) {
    game::BuildSharedPanels(Start().GetEngine());
    RatingPopUp& popUp = *SharedUIManager::RatingPopUp();
    GameManager::SetTOTAL_GAME_COUNT(6);
    ASSERT_TRUE(RatingPopUp::Available());

    ShowAndWait(popUp);
    TapOn(ButtonNamed(popUp, "Later"));
    EXPECT_EQ(popUp.CurrentShowState(), ShowState::HideAnimation);
    EXPECT_EQ(harness->Prefs().GetInt(game::PrefKeys::RATING_NEXT_MIN_COUNT), 56);
    WaitHidden(popUp);
    for (const int games : {6, 30, 56}) {
        GameManager::SetTOTAL_GAME_COUNT(games);
        EXPECT_FALSE(RatingPopUp::Available()) << games;
    }
    GameManager::SetTOTAL_GAME_COUNT(57);
    EXPECT_TRUE(RatingPopUp::Available());
    EXPECT_TRUE(opener.opened.empty());

    ShowAndWait(popUp);
    TapOn(ButtonNamed(popUp, "Rate"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], game::RatingButton::googlePlayLink());
    EXPECT_EQ(opener.opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(harness->Prefs().GetInt(game::PrefKeys::RATED), 1);
    WaitHidden(popUp);
    GameManager::SetTOTAL_GAME_COUNT(100000);
    EXPECT_FALSE(RatingPopUp::Available());
}

// "Later" moves the bar 50 games on from the count, and the count may already be near the
// largest int (a long life, or a damaged store): the bar saturates as the count itself does,
// rather than overflowing to a negative bar that offers the pop-up after every game.
TEST_F(Rating, LaterNearTheLargestGameCountSaturatesTheBar) {
    game::BuildSharedPanels(Start().GetEngine());
    RatingPopUp& popUp = *SharedUIManager::RatingPopUp();
    constexpr int MAX = std::numeric_limits<int>::max();
    for (const int games : {MAX - 50, MAX - 49, MAX - 1, MAX}) {
        SCOPED_TRACE(games);
        GameManager::SetTOTAL_GAME_COUNT(games);
        engine::PlayerPrefs::SetInt(game::PrefKeys::RATING_NEXT_MIN_COUNT, 5);
        ASSERT_TRUE(RatingPopUp::Available());
        ShowAndWait(popUp);
        TapOn(ButtonNamed(popUp, "Later"));
        EXPECT_EQ(harness->Prefs().GetInt(game::PrefKeys::RATING_NEXT_MIN_COUNT), MAX);
        EXPECT_FALSE(RatingPopUp::Available());
        WaitHidden(popUp);
    }
}

TEST_F(Rating, ARatingButtonOpensTheStorePageWhenTapped) {
    engine::Harness& h = Start();
    engine::GameObject* canvas = h.GetEngine().CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* g = h.GetEngine().CreateGameObject("RateUs", canvas);
    engine::RectTransform::Of(*g).SetSizeDelta({400, 160});
    g->AddComponent<engine::UIImage>();
    auto* button = g->AddComponent<game::RatingButton>();
    h.Step();
    EXPECT_FALSE(game::RatingButton::Rated());
    TapOn(*button);
    EXPECT_EQ(opener.opened, std::vector<std::string>{game::RatingButton::googlePlayLink()});
    EXPECT_TRUE(game::RatingButton::Rated());
}

// A content folder like the game's, with the privacy policy switched on or off.
std::string ContentWithPrivacy(bool enable) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("panels-consent-" + std::to_string(enable) + "-" +
                                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::ifstream in(engine::Harness::DefaultContentDir() + "/GameSettings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["_privatePolicySetting"]["enable"] = enable;
    std::ofstream(dir / "GameSettings.json") << settings.dump(2);
    return dir.string();
}

TEST_F(Rating, ConsentPanelOffersThePrivacyPolicyOnlyWhenEnabledAndLogsTheAnswer) {
    struct Case {
        bool privacyEnabled;
        const char* answer;
    } const cases[] = {{true, "Yes"}, {false, "No"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        opener.opened.clear();
        engine::HarnessOptions options;
        options.contentDir = ContentWithPrivacy(c.privacyEnabled);
        game::BuildSharedPanels(Start(std::move(options)).GetEngine());
        game::ConsentPanel& consent = *SharedUIManager::ConsentPanel();
        ShowAndWait(consent);

        engine::Button& privacy = ButtonNamed(consent, "PrivacyPolicy");
        EXPECT_EQ(privacy.GetGameObject().ActiveSelf(), c.privacyEnabled);
        if (c.privacyEnabled) {
            TapOn(privacy);
            EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/privacy"});
            EXPECT_TRUE(consent.Showing());
        }
        TapOn(ButtonNamed(consent, c.answer));
        EXPECT_TRUE(harness->LogLines().ContainsError(std::string("OnClick") + c.answer));
        WaitHidden(consent);
        std::filesystem::remove_all(options.contentDir);
    }
}

TEST_F(Rating, LoadingPanelSpeedIsItsAnimatorsSpeed) {
    game::BuildSharedPanels(Start().GetEngine());
    game::LoadingPanel& loading = *SharedUIManager::LoadingPanel();
    loading.SetSpeed(2.0f);
    EXPECT_EQ(loading.anim->Speed(), 2.0f);
    EXPECT_EQ(loading.Speed(), 2.0f);
    // Twice as fast: the cover is up in about half the frames.
    int frames = 0;
    loading.Show(true);
    while (loading.CurrentShowState() != ShowState::Show && frames < 100) {
        harness->Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 0.25 * 60 / 2, 1.5);

    loading.anim = nullptr;
    EXPECT_THROW(loading.Speed(), engine::InvalidOperationError);
    EXPECT_THROW(loading.SetSpeed(1.0f), engine::InvalidOperationError);
}

}  // namespace
