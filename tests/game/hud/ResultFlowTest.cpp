// The result flow in the real game scene: games are won and lost by the bot through the touch
// path, the panels' texts and timings are read from the scene, and the panels' buttons are
// tapped as a finger would. Small category sets make games of a known length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCard.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ApplovinController.h"
#include "game/ads/PlatformAds.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/BestScoreText.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/LevelCompletePanel.h"
#include "game/hud/UIManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/Verbose.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "game/common/AudioManager.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/RatingPopUp.h"
#include "game/ui/SharedUIManager.h"
#include "tests/game/RunStatics.h"
#include "tests/game/BotFrame.h"

namespace Game::result_test {
namespace {

namespace fs = std::filesystem;
using engine::Harness;
using game::AutoPlayer;
using game::LevelManager;
using game::ShowHidable;
using MyGame::GameContinueType;
using MyGame::GameLevelType;

// Plays whole games in a headless engine run and checks what follows their end: which panel
// appears, when, with what text, and where its buttons lead. A test calls Open to build the run,
// sets stored values, calls Load to enter the game scene, lets PlayToTheResult finish the game and
// then measures with AwaitShown. That order matters, because Load and the helpers after it use the
// harness that Open creates. The handler added in Open stamps each result with game time, and the
// timing checks count from that stamp. A derived fixture repeats the flow with an ad card in
// between. Timings are compared within a few frames of 1/60 s.
constexpr double FRAME = 1.0 / 60.0;

using CategoryList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The shipped content with only these categories, all unlocked.
fs::path ContentWith(const std::string& name, const CategoryList& categories) {
    // The process id keeps test processes that run side by side out of each other's directory.
    // Within one process the same name gives the same path again, so leftovers are removed before
    // the copy.
    const fs::path dir = fs::temp_directory_path() / ("wg-results-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only the regular files at the top of the content directory are copied. The shipped
    // Categories.json comes along too and is replaced further down.
    for (const auto& entry : fs::directory_iterator(Harness::DefaultContentDir()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [category, words] : categories)
        list.push_back({{"name", category}, {"icon", "paw"}, {"iconCodepoint", "F3E9"}, {"preLocked", false},
                        {"lockDetails", {{"type", "Coins"}, {"value", 0}}}, {"words", words}});
    // Opening the stream truncates the copied file. The stream is a temporary, so it is flushed
    // and closed at the end of this statement, before a harness can read the directory.
    std::ofstream(dir / "Categories.json") << nlohmann::json{{"categories", list}}.dump(2);
    return dir;
}

// Each word has three letters, so the first three words of a level drawn from this list take nine
// right taps in whatever order they come.
const std::vector<std::string> EIGHT = {"CAT", "DOG", "COW", "PIG", "HEN", "FOX", "OWL", "BAT"};
const std::vector<std::string> FOUR = {"SUN", "SKY", "SEA", "ICE"};

// A missing object or a missing Text gives a message holding the path, so a wrong path fails the
// comparison readably instead of dereferencing null.
std::string TextAt(const ShowHidable& panel, const std::string& path) {
    const engine::GameObject* g = panel.GetGameObject().Find(path);
    const engine::Text* text = g ? g->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text at " + path + ">";
}

class ResultFlow : public ::testing::Test {
protected:
    // Tests that loop over cases also call this by hand, and the framework calls it once more at
    // the end, so it has to bear repeating: resetting an empty pointer and removing an absent
    // directory do nothing. The harness goes first, so that its content directory is no longer in
    // use when it is deleted.
    void TearDown() override {
        h.reset();
        game::StandInAdNetwork::SetMode(game::StandInAdNetwork::Mode::Ready);
        if (!_content.empty()) fs::remove_all(_content);
    }

    // A harness over the shipped content, or over the given categories. The stand-in ad network
    // has no ad to show, so no ad card covers the panels; the ads manager still counts each ask.
    void Open(const std::string& name = "", const CategoryList& categories = {},
              game::StandInAdNetwork::Mode ads = game::StandInAdNetwork::Mode::None) {
        // The mode is static and outlives the harness. It is set before the run is built, and
        // TearDown puts it back to Ready for the tests that follow.
        game::StandInAdNetwork::SetMode(ads);
        engine::HarnessOptions options;
        // The path is kept in _content so that TearDown can delete the directory. With no
        // categories given, contentDir keeps its default.
        if (!categories.empty()) options.contentDir = (_content = ContentWith(name, categories)).string();
        h = std::make_unique<Harness>(std::move(options));
        game::RegisterGameScenes(h->GetEngine());
        // Results are appended, not replaced, so one run can hold several games. The time noted is
        // game time, which stands still under an ad card, so a card does not lengthen the measured
        // waits.
        LevelManager::GameResulted.Add([this](bool won) {
            results.push_back(won);
            resultAt = h->GetEngine().TimeInfo().time;
        });
    }

    void Load(GameLevelType type = GameLevelType::Level, std::string id = "") {
        MyGame::LoadGameData request;
        request.GameLevelType = type;
        request.id = std::move(id);
        // The scene is loaded by name alone, so the request has to be stored before the load. A
        // level's number is kept under "Level_" plus the id: "Level_Eight" for the id "Eight",
        // plain "Level_" for the empty default.
        MyGame::GameManager::SetLoadGameData(request);
        h->GetEngine().LoadSceneNow(game::MainScene::NAME);
        h->Step();
    }

    // The bot plays until the game ends (it does not tap the results).
    bool PlayToTheResult(int mistakeAfter = -1, int maxFrames = 60 * 240) {
        // mistakeAfter is the number of right taps before a wrong one: 0 fails on the first tap,
        // and -1 makes no mistake, so the game is won.
        AutoPlayer::Options options;
        options.mistakeAfter = mistakeAfter;
        AutoPlayer bot(options);
        // Earlier games of the same run may have left results, so the loop waits for the list to
        // grow rather than to be non-empty. It stops in the frame of the result, or gives up after
        // 14400 frames, which is 240 s.
        const size_t before = results.size();
        for (int i = 0; i < maxFrames && results.size() == before; ++i) {
            game_tests::StepWithBot(*h, bot);
        }
        return results.size() > before;
    }
    // Letters in the game's first `words` words: the right taps before a mistake in the next.
    static int LettersOfFirst(const LevelManager& manager, int words) {
        // For three words of three letters this gives 9, so the bot's tenth tap is the wrong one
        // and falls in the fourth word. The index is not checked: words must not exceed the number
        // of words in the level.
        int letters = 0;
        for (int i = 0; i < words; ++i) letters += static_cast<int>(manager.LevelWords()[static_cast<size_t>(i)].size());
        return letters;
    }

    double SinceResult() const { return h->GetEngine().TimeInfo().time - resultAt; }
    // Steps until the panel is visible; the game seconds from the result to its Show, or -1.
    double AwaitShown(const ShowHidable* panel, int maxFrames = 60 * 6) {
        // A null panel and a timeout both give -1. No expected time is near that, so callers can
        // go straight to a comparison without a separate check.
        if (!panel || !h->StepUntil([panel] { return panel->Showing(); }, maxFrames)) return -1;
        return SinceResult();
    }
    void TapButton(const engine::Button* button) {
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_NE(button, nullptr);
        h->Tap(engine::RectTransform::Of(button->GetGameObject()).Quad().center);
    }
    // Valid only while a game scene is loaded: the instance is null once that scene has been
    // unloaded.
    UIManager& Ui() { return *UIManager::Instance(); }

    // A tap on the button covers the game with the loading screen and the menu comes in behind.
    void ExpectMenuBehindTheLoadingScreen(const engine::Button* button) {
        TapButton(button);
        const game::LoadingPanel* loading = game::SharedUIManager::LoadingPanel();
        // The loading screen must be up at once after the tap and still be up when the menu
        // becomes the active scene; only then may it go. Checking it on both sides of the scene
        // change shows that the player never sees the bare switch.
        EXPECT_TRUE(loading->Showing());
        ASSERT_TRUE(h->StepUntil([this] { return h->GetEngine().ActiveScene().Name() == "MainMenu"; }, 60 * 2));
        EXPECT_TRUE(loading->Showing());
        EXPECT_TRUE(h->StepUntil([loading] { return !loading->Showing(); }, 60 * 2));
        EXPECT_FALSE(h->LogLines().ContainsError(""));
    }

    std::unique_ptr<Harness> h;
    std::vector<bool> results;
    double resultAt = 0;

private:
    fs::path _content;
};

// ---------------------------------------------------------------- texts

TEST(ResultTexts, TheCompletedShareIsTheWholePercentRoundedDown) {
    // The share is cut, not rounded: 3 of 8 is 37.5 and gives 37, 2 of 3 is 66.7 and gives 66. A
    // total of 0 gives 0 rather than a division by zero.
    struct Case {
        int completed, total, percent;
    };
    // 29 of 100 is where a float share times 100 falls a hair short and would read 28.
    for (const Case c : {Case{3, 8, 37}, Case{0, 10, 0}, Case{1, 3, 33}, Case{2, 3, 66}, Case{7, 10, 70},
                         Case{29, 100, 29}, Case{16, 17, 94}, Case{0, 0, 0}})
        EXPECT_EQ(GameOverPanel::CompletedPercentage(c.completed, c.total), c.percent) << c.completed << "/" << c.total;
    EXPECT_EQ(GameOverPanel::CompletedText(37), "37% Completed");
    EXPECT_EQ(LevelCompletePanel::LevelText(12), "LEVEL 12");
    EXPECT_EQ(BestScoreText(0, false), "");
    EXPECT_EQ(BestScoreText(1, true), "New best: 1 word!");
    EXPECT_EQ(BestScoreText(12, false), "Best game: 12 words");
}

// ---------------------------------------------------------------- a lost game

TEST_F(ResultFlow, ALevelLostAfterThreeOfEightWordsShowsThirtySevenPercentAndTheFourthWord) {
    Open("eight", {{"Eight", EIGHT}, {"Four", FOUR}});
    engine::PlayerPrefs::SetInt("Level_Eight", 10);  // from level 10 a level has 8 or more words
    Load(GameLevelType::Level, "Eight");
    LevelManager& manager = *LevelManager::Instance();
    ASSERT_EQ(manager.LevelWords().size(), 8u);
    // The category holds exactly the eight words the level needs. Nine right taps complete three
    // of them, the next tap fails in the fourth, and so the panel must name the word at index 3.
    ASSERT_TRUE(PlayToTheResult(LettersOfFirst(manager, 3)));
    ASSERT_EQ(results.back(), false);
    ASSERT_EQ(manager.WordCompleteCount(), 3);

    GameOverPanel* panel = Ui().GameOverPanel();
    // Two waits follow one another here and each can end up to a frame late, hence a wider
    // tolerance than for a single wait.
    EXPECT_NEAR(AwaitShown(panel), 1.1, 2.5 * FRAME) << "0.1 s, the interstitial, then 1 s";
    EXPECT_EQ(TextAt(*panel, "Card/TitleTxt"), "Level Failed!");
    EXPECT_EQ(TextAt(*panel, "Card/CompletedPercentageTxt"), "37% Completed");
    EXPECT_EQ(TextAt(*panel, "Card/CorrectWord/CorrectWordTxt"), manager.LevelWords()[3]);
    EXPECT_EQ(TextAt(*panel, "Card/BestScoreTxt"), "New best: 3 words!");
    EXPECT_TRUE(panel->RestartBtn()->GetGameObject().ActiveSelf());
}

TEST_F(ResultFlow, RestartAfterALostLevelReplaysTheSameLevelAtOnce) {
    Open();
    engine::PlayerPrefs::SetInt("Level_", 3);
    Load();
    ASSERT_TRUE(PlayToTheResult(2));
    GameOverPanel* panel = Ui().GameOverPanel();
    ASSERT_GT(AwaitShown(panel), 0);
    h->Step(30);  // the show animation ends
    // By weak reference: the replay's manager may be built where this one was.
    const engine::Ref<LevelManager> lost = LevelManager::Instance();
    TapButton(panel->RestartBtn());
    h->Step();

    const LevelManager* replay = LevelManager::Instance();
    ASSERT_NE(replay, nullptr);
    ASSERT_EQ(lost.Get(), nullptr) << "a new game scene";
    EXPECT_EQ(replay->Id(), "");
    EXPECT_EQ(replay->Level(), 3);
    // A replay is a New game and starts in Playing. The level that follows a win is a Continue and
    // stays in None until its play button is tapped.
    EXPECT_EQ(replay->GameContinueType(), GameContinueType::New);
    EXPECT_EQ(replay->CurrentState(), LevelManager::State::Playing) << "no tap-to-play button to wait for";
    EXPECT_FALSE(Ui().GameOverPanel()->Showing());
}

TEST_F(ResultFlow, ADailyQuizLostOnItsFirstWordShowsZeroAndRestartDrawsTenNewWords) {
    Open();
    Load(GameLevelType::DailyChallenge);
    // The words are copied, because the manager that owns them is gone after the restart.
    const std::vector<std::string> first = LevelManager::Instance()->LevelWords();
    ASSERT_TRUE(PlayToTheResult(0));
    GameOverPanel* panel = Ui().GameOverPanel();
    ASSERT_GT(AwaitShown(panel), 0);
    EXPECT_EQ(TextAt(*panel, "Card/TitleTxt"), "Daily Quiz Failed!");
    EXPECT_EQ(TextAt(*panel, "Card/CompletedPercentageTxt"), "0% Completed");
    EXPECT_EQ(TextAt(*panel, "Card/CorrectWord/CorrectWordTxt"), first[0]);

    h->Step(30);
    TapButton(panel->RestartBtn());
    h->Step();
    const LevelManager* quiz = LevelManager::Instance();
    EXPECT_EQ(quiz->GameLevelType(), GameLevelType::DailyChallenge);
    EXPECT_EQ(quiz->LevelWords().size(), 10u);
    // The lists are compared in order, so the same ten words in another order would also count as
    // different.
    EXPECT_NE(quiz->LevelWords(), first) << "ten freshly drawn words";
    EXPECT_EQ(quiz->CurrentState(), LevelManager::State::Playing);
    EXPECT_FALSE(quiz->GamePlayPanel()->TapToPlayBtn()->GetGameObject().ActiveInHierarchy());
}

TEST_F(ResultFlow, TheRatingPopUpFollowsTheFailurePanelBySecondOnlyWhenAvailable) {
    struct Case {
        int gamesBefore;
        bool offered;
    };
    // The lost game is counted before the panel asks: 5 before makes 6, past the first bar of 5.
    for (const Case c : {Case{5, true}, Case{4, false}, Case{0, false}}) {
        SCOPED_TRACE(c.gamesBefore);
        Open();
        MyGame::GameManager::SetTOTAL_GAME_COUNT(c.gamesBefore);
        Load();
        ASSERT_TRUE(PlayToTheResult(1));
        EXPECT_EQ(MyGame::GameManager::TOTAL_GAME_COUNT(), c.gamesBefore + 1);
        const double panelAt = AwaitShown(Ui().GameOverPanel());
        ASSERT_GT(panelAt, 0);
        game::RatingPopUp* rating = game::SharedUIManager::RatingPopUp();
        ASSERT_NE(rating, nullptr);
        // Where no pop-up is due, the full 3 s pass before this gives false, well beyond the one
        // second after which it would appear.
        const bool shown = h->StepUntil([rating] { return rating->Showing(); }, 60 * 3);
        EXPECT_EQ(shown, c.offered);
        if (c.offered) {
            EXPECT_NEAR(SinceResult() - panelAt, 1.0, 1.5 * FRAME);
        }
        // Each case needs a fresh run with its own stored count, so the harness is torn down here
        // and built again by the next Open.
        TearDown();
        results.clear();
    }
}

TEST_F(ResultFlow, ARestartWithinTheSecondCancelsTheRatingPopUp) {
    Open();
    MyGame::GameManager::SetTOTAL_GAME_COUNT(10);
    Load();
    ASSERT_TRUE(PlayToTheResult(1));
    GameOverPanel* panel = Ui().GameOverPanel();
    ASSERT_GT(AwaitShown(panel), 0);
    // Twenty frames are a third of a second, inside the one-second wait for the pop-up. The 120
    // frames after the tap then run past the moment it was due; with ten games counted before, it
    // would have been offered.
    h->Step(20);
    TapButton(panel->RestartBtn());
    h->Step(120);
    EXPECT_FALSE(game::SharedUIManager::RatingPopUp()->Showing()) << "it would lie over the new game";
}

// ---------------------------------------------------------------- a won level

TEST_F(ResultFlow, AWonLevelNamesTheLevelJustWonAndTheNextLoadsTwoSecondsLaterWaitingForPlay) {
    Open();
    engine::PlayerPrefs::SetInt("Level_", 2);
    Load();
    // By weak reference: the next level's manager may be built where this one was.
    const engine::Ref<LevelManager> won = LevelManager::Instance();
    ASSERT_TRUE(PlayToTheResult());
    ASSERT_EQ(results.back(), true);
    // The win stores level 3 before the panel appears, so the panel's "LEVEL 2" has to come from
    // the game just played and not from the stored level.
    EXPECT_EQ(game::ResourceManager::GetLevelForId(""), 3) << "the stored level moved on at the win";

    LevelCompletePanel* panel = Ui().LevelCompletePanel();
    EXPECT_NEAR(AwaitShown(panel), 1.5, 1.5 * FRAME);
    EXPECT_EQ(TextAt(*panel, "Card/LevelText"), "LEVEL 2");
    EXPECT_EQ(TextAt(*panel, "Card/BestScoreTxt"), "New best: 4 words!");

    const game::LoadingPanel* loading = game::SharedUIManager::LoadingPanel();
    ASSERT_NE(loading, nullptr);
    // The time still counts from the result: 1.5 s to the panel plus 2 s more make 3.5.
    EXPECT_NEAR(AwaitShown(loading), 3.5, 1.5 * FRAME) << "2 s after the panel the loading screen covers the game";
    ASSERT_TRUE(h->StepUntil([&won] { return !won.Get() && LevelManager::Instance(); }, 60 * 2));
    EXPECT_TRUE(loading->Showing()) << "the next level is loaded behind it";
    const LevelManager* next = LevelManager::Instance();
    EXPECT_EQ(next->Level(), 3);
    EXPECT_EQ(next->GameContinueType(), GameContinueType::Continue);
    ASSERT_TRUE(h->StepUntil([loading] { return !loading->Showing(); }, 60 * 2));
    // One more second with the loading screen gone shows that the level does not start by itself.
    h->Step(60);
    EXPECT_EQ(next->CurrentState(), LevelManager::State::None) << "it waits for the tap-to-play button";
    const engine::Button* play = next->GamePlayPanel()->TapToPlayBtn();
    EXPECT_TRUE(play->GetGameObject().ActiveInHierarchy());
    TapButton(play);
    EXPECT_EQ(next->CurrentState(), LevelManager::State::Playing);
    EXPECT_EQ(MyGame::GameManager::TOTAL_GAME_COUNT(), 1);
    EXPECT_EQ(MyGame::GameManager::BEST_SCORE(), 4);
}

// ---------------------------------------------------------------- a won daily quiz

TEST_F(ResultFlow, TheDailyQuizRewardOnANearlyFullBalanceStopsAtTheLargestInt) {
    Open("daily", {{"Few", {"SUN", "SKY", "SEA"}}});
    Load(GameLevelType::DailyChallenge);
    ASSERT_TRUE(PlayToTheResult());
    // Stops about 0.1 s before the panel is due at 1.5 s, so the balance is set after the game
    // itself has ended and just before the reward is paid. One coin below the limit, a reward of 2
    // or more would overflow a plain addition.
    h->Step(static_cast<int>(1.4 / FRAME));
    game::ResourceManager::SetCoins(std::numeric_limits<int>::max() - 1);
    AwaitShown(Ui().DailyQuizCompletePanel());
    EXPECT_EQ(game::ResourceManager::Coins(), std::numeric_limits<int>::max());
}

TEST_F(ResultFlow, AWonDailyQuizPaysItsRewardOnceAsItsPanelAppears) {
    Open("daily", {{"Few", {"SUN", "SKY", "SEA"}}});  // a pool under ten: the quiz plays all three
    Load(GameLevelType::DailyChallenge);
    ASSERT_EQ(LevelManager::Instance()->LevelWords().size(), 3u);
    ASSERT_TRUE(PlayToTheResult());
    ASSERT_EQ(results.back(), true);

    DailyQuizCompletePanel* panel = Ui().DailyQuizCompletePanel();
    const int reward = panel->DailyQuizReward();
    ASSERT_GT(reward, 0) << "authored in content";
    // The balance is read shortly before the panel is due, so coins that came in earlier are
    // already part of it and the difference is the reward alone.
    h->Step(static_cast<int>(1.4 / FRAME));
    const int beforePanel = game::ResourceManager::Coins();
    EXPECT_FALSE(panel->Showing());
    EXPECT_NEAR(AwaitShown(panel), 1.5, 1.5 * FRAME);
    EXPECT_EQ(game::ResourceManager::Coins(), beforePanel + reward);
    EXPECT_EQ(TextAt(*panel, "Card/Reward/DailyQuizRewardTxt"), std::to_string(reward));

    // A second Show must throw before it touches the balance; the check five seconds later would
    // catch a payment made on the way to the error.
    EXPECT_THROW(panel->Show(false), engine::InvalidOperationError);
    h->Step(60 * 5);
    EXPECT_EQ(game::ResourceManager::Coins(), beforePanel + reward) << "paid once, and refused before paying";
    EXPECT_FALSE(Ui().LevelCompletePanel()->Showing());
    EXPECT_FALSE(Ui().GameOverPanel()->Showing());
    ExpectMenuBehindTheLoadingScreen(panel->MainMenuBtn());
}

TEST_F(ResultFlow, TheFailurePanelsMenuButtonReturnsToTheMenuBehindTheLoadingScreen) {
    Open();
    Load();
    ASSERT_TRUE(PlayToTheResult(1));
    GameOverPanel* panel = Ui().GameOverPanel();
    ASSERT_GT(AwaitShown(panel), 0);
    h->Step(30);
    ExpectMenuBehindTheLoadingScreen(panel->MainMenuBtn());
}

// ---------------------------------------------------------------- interstitials

TEST_F(ResultFlow, AnInterstitialIsAskedForAfterALossAndAWonLevelButNeverAfterAWonDailyQuiz) {
    struct Case {
        const char* game;
        GameLevelType type;
        int mistakeAfter;
        double askedAt;  // seconds after the result; < 0: never
    };
    // A loss asks 0.1 s after the result, a won level at once, and a won daily quiz not at all,
    // which the negative time stands for. A mistakeAfter of -1 marks the games that are won.
    for (const Case c : {Case{"lost level", GameLevelType::Level, 1, 0.1},
                         Case{"won level", GameLevelType::Level, -1, 0.0},
                         Case{"lost daily quiz", GameLevelType::DailyChallenge, 1, 0.1},
                         Case{"won daily quiz", GameLevelType::DailyChallenge, -1, -1}}) {
        SCOPED_TRACE(c.game);
        Open("ads", {{"Few", {"SUN", "SKY", "SEA"}}});
        Load(c.type);
        ASSERT_TRUE(PlayToTheResult(c.mistakeAfter));
        ASSERT_EQ(results.back(), c.mistakeAfter < 0);
        game::AdsManager& ads = *game::AdsManager::Instance();
        // The manager counts a game-over ask once its own wait has passed; no ad is ready, so the
        // count stays.
        const bool counted = h->StepUntil([&ads] { return ads.counter_gameOver > 0; }, 60 * 4);
        EXPECT_EQ(counted, c.askedAt >= 0);
        if (counted) {
            // The counter moves only after the manager's own wait, so that wait is subtracted to
            // get the moment of the ask.
            EXPECT_NEAR(SinceResult() - game::AdsManager::GAME_OVER_WAIT_SECONDS, c.askedAt, 1.5 * FRAME);
            EXPECT_EQ(ads.counter_gameOver, 1) << "asked once";
        }
        TearDown();
        results.clear();
    }
}

// ---------------------------------------------------------------- an ad card between

// The content's cadence (every third ask) with the network ready: a player past the first games
// whose third ask comes with this game's end.
class ResultUnderAnAd : public ResultFlow {
protected:
    // Leaves the player past the first games but not yet at the third ask. A test still sets
    // counter_gameOver to 2 after Load, so that the ask at the end of its game is the third.
    void OpenWithAdDue() {
        Open("card", {{"Few", {"SUN", "SKY", "SEA"}}}, game::StandInAdNetwork::Mode::Ready);
        game::Verbose::Enable();
        MyGame::GameManager::SetTOTAL_GAME_COUNT(10);
    }
    void TearDown() override {
        // Verbose is static like the ad mode, so it is reset here as well, or it would stay on for
        // later tests.
        game::Verbose::ResetForTests();
        ResultFlow::TearDown();
    }
    game::AdCard& Card() { return *game::StandInAdNetwork::Instance()->Card(); }
    // The card is up 0.8 s of game time after the ask; the player closes it once allowed.
    void SitThroughTheCard() {
        ASSERT_TRUE(h->StepUntil([this] { return Card().IsOpen(); }, 60 * 3));
        const double gameTime = h->GetEngine().TimeInfo().time;
        // The harness keeps stepping while game time is stopped, so these seconds pass for the
        // card but not for the game. That is why the two times are compared for exact equality.
        h->StepSeconds(game::AdCard::CLOSABLE_AFTER_SECONDS + 1.0);
        EXPECT_EQ(h->GetEngine().TimeInfo().time, gameTime) << "game time stands still under the card";
        TapButton(Card().GetGameObject().Find("CloseButton")->GetComponent<engine::Button>());
        ASSERT_FALSE(Card().IsOpen());
    }
};

TEST_F(ResultUnderAnAd, AWonLevelsPanelComesAfterTheCardClosesWithItsOwnTimings) {
    OpenWithAdDue();
    Load();
    game::AdsManager::Instance()->counter_gameOver = 2;
    ASSERT_TRUE(PlayToTheResult());
    ASSERT_TRUE(results.back());
    LevelCompletePanel* panel = Ui().LevelCompletePanel();
    // The card opens 0.8 s after the win and stops game time there. Once it closes, the remaining
    // 0.7 s run and the panel comes at 1.5 s.
    SitThroughTheCard();
    EXPECT_FALSE(panel->Showing()) << "nothing of the result went by unseen";
    EXPECT_NEAR(AwaitShown(panel), 1.5, 1.5 * FRAME) << "1.5 s of game time after the win, card or not";
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_TRUE(h->LogLines().Contains("Game time stopped (ad card)"));
    EXPECT_TRUE(h->LogLines().Contains("Game time runs again (ad card ended)"));
}

TEST_F(ResultUnderAnAd, TheRatingPopUpWaitsForTheCardAndThenFollowsThePanel) {
    OpenWithAdDue();
    Load();
    game::AdsManager::Instance()->counter_gameOver = 2;
    ASSERT_TRUE(PlayToTheResult(1));
    SitThroughTheCard();
    game::RatingPopUp* rating = game::SharedUIManager::RatingPopUp();
    EXPECT_FALSE(rating->Showing());
    const double panelAt = AwaitShown(Ui().GameOverPanel());
    // The ask comes at 0.1 s and the card at about 0.9 s, still ahead of the panel at 1.1 s. The
    // pop-up follows at about 2.1 s of game time.
    EXPECT_NEAR(panelAt, 1.1, 2.5 * FRAME);
    ASSERT_TRUE(h->StepUntil([rating] { return rating->Showing(); }, 60 * 3));
    EXPECT_NEAR(SinceResult() - panelAt, 1.0, 1.5 * FRAME);
}

TEST_F(ResultUnderAnAd, ANewPlayersFirstFiveGamesShowNoCardAndTheSixthDoes) {
    OpenWithAdDue();
    // Overrides the count of 10 set by OpenWithAdDue, so that this player starts as a new one.
    MyGame::GameManager::SetTOTAL_GAME_COUNT(0);
    std::vector<int> cardAfter;
    // All six games share one run, so the ask counter and the game count carry over from one to
    // the next. The loop variable does not hide the namespace in game::AdCard, since a name before
    // :: is looked up only among namespaces and types.
    for (int game = 1; game <= 6; ++game) {
        Load();
        ASSERT_TRUE(PlayToTheResult(1)) << game;
        if (h->StepUntil([this] { return Card().IsOpen(); }, 60 * 2)) {
            cardAfter.push_back(game);
            h->StepSeconds(game::AdCard::CLOSABLE_AFTER_SECONDS + 0.1);
            TapButton(Card().GetGameObject().Find("CloseButton")->GetComponent<engine::Button>());
        }
    }
    EXPECT_EQ(cardAfter, std::vector<int>{6}) << "asks 3, 4 and 5 found none ready; the count stayed due";
}

// ---------------------------------------------------------------- the listener

TEST_F(ResultFlow, AnUnloadedGameSceneLeavesNoHandlerBehind) {
    Open();
    Load();
    h->GetEngine().LoadSceneNow("Empty");
    h->Step();
    ASSERT_EQ(UIManager::Instance(), nullptr);
    // Raised by hand with no game scene loaded. The fixture's own handler still runs, but the game
    // count must stay at 0, and the three seconds that follow give any delayed step time to show
    // itself.
    LevelManager::GameResulted.Raise(false);
    h->Step(60 * 3);
    EXPECT_EQ(MyGame::GameManager::TOTAL_GAME_COUNT(), 0) << "nobody counted the raise";
    EXPECT_FALSE(h->LogLines().ContainsError("")) << "and nothing failed";
}

}  // namespace
}  // namespace Game::result_test
