// Once a first game has warmed up pools, capacities and buffers, a second game's frames ask the
// heap for nothing: taps, completed words, bursts, coin flights, new tile groups and the word's
// presentation included. Only the frames that build a scene are left out. Counted through a
// replacement of the global operator new in this test binary; sanitizer builds keep their own
// (and the recycler passes everything to the heap there), so the check is skipped in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/bot/AutoPlayer.h"
#include "game/scenes/GameScenes.h"
#include "testsupport/Harness.h"
#include "testsupport/AllocationCounter.h"
#include "tests/game/RunStatics.h"

namespace {

using test_support::AllocationCount;
using test_support::CountsAllocations;

long long Allocations() { return AllocationCount(); }

struct PlayedGame {
    int playFrames = 0;
    int rightTaps = 0;
    int sceneLoads = 0;
    long long sceneLoadAllocations = 0;
    std::vector<std::string> allocatingFrames;  // "frame 812: 3"
};

// The bot plays one game from the start scene; only the engine's frames are counted.
PlayedGame PlayOneGame(engine::Harness& h, uint64_t seed) {
    PlayedGame played;
    engine::Engine& e = h.GetEngine();
    e.LoadSceneNow(game::StartupSceneName());
    game::AutoPlayer::Options botOptions;
    botOptions.seed = seed;
    game::AutoPlayer bot(botOptions);
    std::vector<engine::InputEvent> touches;
    touches.reserve(16);
    for (int frame = 1; frame <= 7200 && !bot.Stopped(); ++frame) {
        touches.clear();
        bot.Feed(e, touches);
        for (const auto& t : touches) h.Push(t);
        const engine::Scene* scene = &e.ActiveScene();
        const long long before = Allocations();
        h.Step();
        const long long made = Allocations() - before;
        // The start-up screen's frames warm ahead for play, as its build once did: not play.
        if (scene->Name() == game::StartupSceneName() && scene == &e.ActiveScene()) continue;
        if (scene != &e.ActiveScene()) {  // built a scene
            ++played.sceneLoads;
            played.sceneLoadAllocations += made;
            continue;
        }
        ++played.playFrames;
        if (made > 0 && played.allocatingFrames.size() < 20)
            played.allocatingFrames.push_back(std::string("frame ").append(std::to_string(frame)).append(": ").append(
                std::to_string(made)));
    }
    played.rightTaps = bot.RightTaps();
    return played;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out.append(l).append("\n");
    return out;
}

// The menu's statistics panel holds a few texts too long to keep inline: 8 of these.
constexpr long long MOST_SCENE_LOAD_ALLOCATIONS = 21, MOST_SCENE_LOAD_ALLOCATIONS_DRAWN = 49;

class SteadyPlay : public ::testing::TestWithParam<bool> {};

TEST_P(SteadyPlay, ASecondGameMakesNoHeapAllocationOutsideSceneLoads) {
    if (!CountsAllocations()) GTEST_SKIP() << "sanitizer builds allocate through their own operator new";
    const bool drawn = GetParam();
    game_tests::RunStatics statics;
    engine::HarnessOptions options;
    options.captureLog = false;  // recording lines allocates; the game's own logging must not
    engine::Harness h(std::move(options));
    h.GetEngine().SetDrawEveryFrame(drawn);
    game::RegisterGameScenes(h.GetEngine());

    const PlayedGame warmUp = PlayOneGame(h, 1);
    ASSERT_GT(warmUp.rightTaps, 0) << "the first game was not played";
    const PlayedGame measured = PlayOneGame(h, 2);
    ASSERT_GT(measured.playFrames, 1000);
    ASSERT_GT(measured.rightTaps, 5) << "the second game was not played";
    EXPECT_TRUE(measured.allocatingFrames.empty())
        << "frames of the second game that allocated (first 20):\n" << Join(measured.allocatingFrames);
    // Building the menu and the game scene again still makes a few: long object names and label
    // texts, each in a string of its own, and (drawn) glyphs new to the level's words. Held where
    // they are; wordgame_bench with WG_TRACE_ALLOCATIONS=1 names the sites.
    EXPECT_EQ(measured.sceneLoads, 2) << "menu and game scene";
    EXPECT_LE(measured.sceneLoadAllocations, drawn ? MOST_SCENE_LOAD_ALLOCATIONS_DRAWN : MOST_SCENE_LOAD_ALLOCATIONS)
        << "the second game's scene loads allocated more than before";
}

std::string DrawnOrNot(const ::testing::TestParamInfo<bool>& p) { return p.param ? "drawn" : "unwatched"; }
INSTANTIATE_TEST_SUITE_P(Games, SteadyPlay, ::testing::Values(false, true), DrawnOrNot);

// Lines are formatted from their parts exactly as the joined text would read.
TEST(LogParts, FormatTextCharactersAndIntegersAsTheJoinedLine) {
    engine::LogCapture capture;
    const std::string word = "CAT";
    const std::string_view rest = std::string_view(word).substr(1);
    engine::Log::Info("Elapsed:", word, " rest:", rest, ' ', 'x', " n:", size_t{12}, " d:", -7, " big:",
                      18446744073709551615ull);
    engine::Log::Error("plain");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "Elapsed:CAT rest:AT x n:12 d:-7 big:18446744073709551615");
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Error);
}

TEST(LogParts, ALineNobodyWritesIsNotFormattedAndAWrittenOneReusesItsBuffer) {
    if (!CountsAllocations()) GTEST_SKIP() << "sanitizer builds allocate through their own operator new";
    const char* longText = "a part long enough that formatting it would need heap storage of its own";
    engine::Log::SetQuiet(true);
    {
        const engine::LogCapture notRecording(false);
        EXPECT_FALSE(engine::Log::Writes());
        const long long before = Allocations();
        engine::Log::Info("quiet ", longText, 42);
        EXPECT_EQ(Allocations() - before, 0) << "a line nobody writes was formatted";
    }
    engine::Log::SetQuiet(false);
    // Written to standard error, as the executable writes its information lines.
    engine::Log::Info("warm-up ", longText, 1);
    const long long before = Allocations();
    engine::Log::Info("written ", longText, 2);
    EXPECT_EQ(Allocations() - before, 0) << "writing a line allocated";
}

}  // namespace
