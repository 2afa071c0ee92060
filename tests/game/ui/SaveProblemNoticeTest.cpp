// The player is told, on every screen, while progress cannot be saved, and the notice goes once
// saving works again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCard.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdNetwork.h"
#include "game/progress/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/progress/PrefKeys.h"
#include "game/ui/SaveProblemNotice.h"
#include "../progress/ProgressTestSupport.h"

using namespace game;
namespace fs = std::filesystem;

namespace {
// True only when every link holds: the notice exists and says it is showing, its pill is active up
// through its parents, and the label reads exactly TEXT. Any other wording in the pill counts as
// no notice here.
bool NoticeOnScreen() {
    SaveProblemNotice* notice = SaveProblemNotice::Instance();
    if (!notice || !notice->Showing()) return false;
    engine::GameObject* pill = notice->GetGameObject().Find("Notice");
    if (!pill || !pill->ActiveInHierarchy()) return false;
    const auto* text = pill->GetComponentInChildren<engine::Text>();
    return text && text->GetText() == SaveProblemNotice::TEXT;
}
}  // namespace

// Adds nothing to the fixture it derives from; it gives these tests their own suite name.
class SaveNotice : public progress_tests::ProgressTest {};

TEST_F(SaveNotice, ShowsOverEveryScreenWhileSavesFailAndGoesWhenTheyWork) {
    // The process id keeps test runs side by side from sharing a folder, and the removal below
    // clears what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("wg-notice-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A plain file cannot hold a folder, so "blocked/data" cannot be created, whatever rights the
    // user running the tests has.
    std::ofstream(dir / "blocked") << "a file where the data folder should be";
    engine::HarnessOptions o;
    auto store = std::make_unique<engine::FilePrefStore>((dir / "blocked" / "data").string());
    // Taken before the move below hands the store to the harness. The pointer does not own the
    // store, so use it only while that harness lives.
    engine::FilePrefStore* prefs = store.get();
    o.prefs = std::move(store);
    engine::Harness& h = Start(std::move(o));
    // Frames as a player's come, each long enough for the writer thread's try.
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Step();
            // Without this wait the frames could outrun the writer thread, and the checks would
            // look before a save had been tried.
            prefs->WaitForWrites();
        }
    };
    RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow(SceneNames::MAIN_MENU);
    // A changed value gives the store something to write, and so something to fail at.
    engine::PlayerPrefs::SetInt("Coins", 7);
    step(3);
    EXPECT_TRUE(NoticeOnScreen());
    h.GetEngine().LoadSceneNow(SceneNames::STARTUP);
    step(3);
    EXPECT_TRUE(NoticeOnScreen()) << "it stays across scenes";

    // Only the obstacle goes. No value is set again, so the notice can leave only if the store
    // itself tries once more to save.
    fs::remove(dir / "blocked");
    EXPECT_TRUE(h.StepUntil([&] {
        // The wait sits inside the condition so that each look at the notice comes after the
        // writer has finished what it had to do.
        prefs->WaitForWrites();
        return !NoticeOnScreen();
    }, 1100)) << "saving works again";

    // A folder that works never shows it.
    engine::HarnessOptions fine;
    fine.prefs = std::make_unique<engine::FilePrefStore>((dir / "fine").string());
    engine::Harness& g = Start(std::move(fine));
    RegisterGameScenes(g.GetEngine());
    g.GetEngine().LoadSceneNow(SceneNames::MAIN_MENU);
    engine::PlayerPrefs::SetInt("Coins", 7);
    g.Step(5);
    // NoticeOnScreen is also false when there is no notice at all, so without this line the next
    // check would pass with nothing built.
    ASSERT_NE(SaveProblemNotice::Instance(), nullptr);
    EXPECT_FALSE(NoticeOnScreen());
    // Keep this before the removal: a store still open could write into the folder while it is
    // being deleted.
    harness.reset();  // its store's last write done
    fs::remove_all(dir);
}

// A damaged file is reported on screen for a while, through the same notice, with what was
// loaded instead.
TEST_F(SaveNotice, TellsThePlayerADamagedFileWasFoundAndThePreviousSaveLoaded) {
    const fs::path dir = fs::temp_directory_path() / ("wg-notice-damage-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        // Two saves leave two generations on disk: 20 in the current file and 10 in the one
        // before. The block closes this store before the file is damaged and another store opens
        // the folder.
        engine::FilePrefStore s(dir.string());
        s.SetInt("Coins", 10);
        ASSERT_TRUE(s.Save());
        s.SetInt("Coins", 20);
        ASSERT_TRUE(s.Save());
    }
    // One stray byte after otherwise whole content is enough: the load must reject the file with
    // 20 in it, not read as far as it can.
    std::ofstream(dir / "prefs.json", std::ios::app) << "x";
    engine::HarnessOptions o;
    {
        // The capture has to surround the construction, because the store reads its files, and
        // logs the damage, while it is being built.
        engine::LogCapture log;
        o.prefs = std::make_unique<engine::FilePrefStore>(dir.string());
        EXPECT_TRUE(log.ContainsError("previous save")) << "and the log says so";
    }
    engine::Harness& h = Start(std::move(o));
    RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow(SceneNames::MAIN_MENU);
    h.Step(2);
    ASSERT_NE(SaveProblemNotice::Instance(), nullptr);
    EXPECT_STREQ(SaveProblemNotice::Instance()->ShownText(), SaveProblemNotice::DAMAGED_PREVIOUS_TEXT);
    // 10 comes from the first save. 20 would mean the damaged file was used, and 0 that both were
    // lost.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), 10);
    // The report's length turned into frames at 60 a second, with 10 more so that rounding cannot
    // leave it on its last frame.
    h.Step(static_cast<int>(SaveProblemNotice::REPORT_SECONDS * 60) + 10);
    EXPECT_FALSE(SaveProblemNotice::Instance()->Showing()) << "the report goes after a while";
    harness.reset();  // its store's last write done
    fs::remove_all(dir);
}

namespace {
// A store that another copy keeps, as a browser tab finds it when the game is open in another.
class KeptElsewhereStore final : public engine::PrefStore {
public:
    // The test switches this off midway, so the notice has to follow the store's answer as it
    // changes, not keep the first one.
    bool canTakeOver = true;
    // Only counts. HeldElsewhere stays true after a takeover, so the notice still has its reason
    // to show, and a second tap really tests that the request is not sent twice.
    int takeOvers = 0;
    bool Save() override { return false; }
    void SaveChanges() override {}
    std::string SaveProblem() const override { return "another tab keeps the progress"; }
    bool SavesFail() const override { return true; }
    bool HeldElsewhere() const override { return true; }
    bool CanTakeOver() const override { return canTakeOver; }
    void TakeOver() override { ++takeOvers; }
};

// Null for a missing notice, an unknown path and a hidden part alike, so a null result means the
// player does not see the part. The path runs from the notice's own object, with slashes between
// levels.
engine::GameObject* Part(const char* path) {
    SaveProblemNotice* notice = SaveProblemNotice::Instance();
    engine::GameObject* part = notice ? notice->GetGameObject().Find(path) : nullptr;
    return part && part->ActiveInHierarchy() ? part : nullptr;
}

// A part that is not on screen gives an empty string, so a comparison with the expected words
// fails without reading through a null pointer.
std::string TextOf(const char* path) {
    engine::GameObject* part = Part(path);
    const auto* text = part ? part->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}
}  // namespace

TEST_F(SaveNotice, WhenAnotherCopyKeepsTheProgressItSaysSoAndOffersToPlayHere) {
    auto store = std::make_unique<KeptElsewhereStore>();
    // The harness takes the store over below; this pointer lets the test read the count and change
    // the answer while the game runs.
    KeptElsewhereStore* kept = store.get();
    engine::HarnessOptions o;
    o.prefs = std::move(store);
    engine::Harness& h = Start(std::move(o));
    RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow(SceneNames::MAIN_MENU);
    h.Step(2);
    ASSERT_NE(SaveProblemNotice::Instance(), nullptr);
    EXPECT_TRUE(SaveProblemNotice::Instance()->ShowingElsewhere());
    EXPECT_EQ(Part("Notice"), nullptr) << "one pill at a time";
    EXPECT_EQ(TextOf("Elsewhere/Lines/Label"), SaveProblemNotice::TEXT) << "the same words as every save problem";
    EXPECT_EQ(TextOf("Elsewhere/Lines/Reason"), SaveProblemNotice::ELSEWHERE_TEXT);
    EXPECT_EQ(TextOf("Elsewhere/PlayHere"), SaveProblemNotice::PLAY_HERE);
    // Call this only for parts that are showing, since it reads straight through what Part
    // returns. It measures afresh each time, so it can be used again after the layout changes.
    const auto rectOf = [](const char* path) { return engine::RectTransform::Of(*Part(path)).ScreenRect(); };
    EXPECT_LE(rectOf("Elsewhere/Lines").XMax(), rectOf("Elsewhere/PlayHere").x) << "the words stand beside the offer";
    EXPECT_LE(rectOf("Elsewhere/PlayHere").XMax(), rectOf("Elsewhere").XMax());

    // A finger on the offer takes the progress over, even over an interstitial (a tab that lost
    // the progress may be showing one), once however often it is tapped.
    engine::PlayerPrefs::SetInt(PrefKeys::TOTAL_GAME_COUNT, 10);  // past a new player's ad-free games
    // The requests until one is due.
    for (int i = 0; i < 3 && !StandInAdNetwork::Instance()->Card()->IsOpen(); ++i) {
        // Three requests at most, each with a frame for the card to open, and the loop ends as
        // soon as it has.
        AdsManager::Instance()->ShowNormalAd(false);
        h.Step();
    }
    h.Step();
    // Without an open card the taps below would prove nothing about reaching the offer over an
    // interstitial.
    ASSERT_TRUE(StandInAdNetwork::Instance()->Card()->IsOpen());
    engine::GameObject* offer = Part("Elsewhere/PlayHere");
    ASSERT_NE(offer, nullptr);
    // Kept from before the first tap, so that both taps land on the same spot even if the offer
    // changes or goes in between.
    const engine::Vector2 at = engine::RectTransform::Of(*offer).Quad().center;
    h.Tap(at);
    EXPECT_EQ(kept->takeOvers, 1);
    h.Tap(at);
    EXPECT_EQ(kept->takeOvers, 1);

    // A copy that cannot take over (a second desktop process) says the same without the offer.
    kept->canTakeOver = false;
    // Frames for the notice to notice the store's new answer and lay the pill out again.
    h.Step(2);
    EXPECT_TRUE(SaveProblemNotice::Instance()->ShowingElsewhere());
    EXPECT_FALSE(SaveProblemNotice::Instance()->OffersPlayHere());
    EXPECT_EQ(Part("Elsewhere/PlayHere"), nullptr);
    EXPECT_EQ(rectOf("Elsewhere/Lines"), rectOf("Elsewhere")) << "with no offer the words take the whole pill";
    EXPECT_EQ(TextOf("Elsewhere/Lines/Reason"), SaveProblemNotice::ELSEWHERE_TEXT);
}

TEST_F(SaveNotice, ASecondDesktopCopyOnTheFolderSaysTheGameIsOpenElsewhere) {
    const fs::path dir = fs::temp_directory_path() / ("wg-notice-second-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // Holds the folder for the whole block. The lock turns away a second store even within one
        // process, so the test needs no second program.
        engine::FilePrefStore first(dir.string());
        engine::HarnessOptions o;
        o.prefs = std::make_unique<engine::FilePrefStore>(dir.string());
        engine::Harness& h = Start(std::move(o));
        RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(SceneNames::MAIN_MENU);
        h.Step(2);
        ASSERT_NE(SaveProblemNotice::Instance(), nullptr);
        EXPECT_TRUE(SaveProblemNotice::Instance()->ShowingElsewhere());
        EXPECT_FALSE(SaveProblemNotice::Instance()->OffersPlayHere()) << "another process's lock cannot be taken";
        EXPECT_EQ(TextOf("Elsewhere/Lines/Label"), SaveProblemNotice::TEXT);
        EXPECT_EQ(TextOf("Elsewhere/Lines/Reason"), SaveProblemNotice::ELSEWHERE_TEXT);
        // Closes the refused store while the first still holds the folder; the first closes at the
        // end of the block, and only then is the folder removed.
        harness.reset();
    }
    fs::remove_all(dir);
}
