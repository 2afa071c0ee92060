// Seeded bot games, played through results, menus and ads, kept as traces in tests/traces/: the
// log lines with their frame numbers and, every second, a digest of the whole world (every
// object's name, active flag and world placement, bit for bit) folded over each frame. Work on
// speed or memory must leave these unchanged: the same seed gives the same game, frame for frame.
// A change meant to alter play: regenerate with WG_UPDATE_TRACES=1 ctest -R SeededTrace and
// commit the traces with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/AutoPlayer.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "testsupport/Harness.h"
#include "tests/app/KeptText.h"
#include "tests/app/WorldDigest.h"
#include "tests/game/RunStatics.h"

namespace {

const std::string TRACES = std::string(WG_SOURCE_DIR) + "/tests/traces/";

struct TraceCase {
    const char* name;
    uint64_t seed;
    int mistakeAfter;
    int frames;
    bool drawn;
};

std::string Play(const TraceCase& c) {
    std::ostringstream trace;
    {
        game_tests::RunStatics statics;
        engine::HarnessOptions options;
        options.seed = c.seed;
        engine::Harness h(std::move(options));
        engine::Engine& e = h.GetEngine();
        e.SetDrawEveryFrame(c.drawn);
        game::RegisterGameScenes(e);
        e.LoadSceneNow(game::StartupSceneName());
        game::AutoPlayer::Options botOptions;
        botOptions.seed = c.seed;
        botOptions.mistakeAfter = c.mistakeAfter;
        botOptions.playThroughResults = true;
        game::AutoPlayer bot(botOptions);
        std::vector<engine::InputEvent> touches;
        uint64_t digest = wgtest::DIGEST_START;
        size_t logged = 0;
        for (int frame = 1; frame <= c.frames; ++frame) {
            touches.clear();
            bot.Feed(e, touches);
            for (const auto& t : touches) h.Push(t);
            h.Step();
            for (const auto& root : e.ActiveScene().Roots()) digest = wgtest::HashTree(digest, *root);
            for (const auto& root : e.PersistentScene().Roots()) digest = wgtest::HashTree(digest, *root);
            const auto& lines = h.LogLines().Lines();
            for (; logged < lines.size(); ++logged) trace << frame << ' ' << lines[logged].text << '\n';
            if (frame % 60 == 0) {
                char hex[17];
                std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
                trace << frame << " = " << e.ActiveScene().Name() << ' ' << hex << " coins "
                      << game::ResourceManager::Coins() << '\n';
            }
        }
        trace << "right " << bot.RightTaps() << " wrong " << bot.WrongTaps() << '\n';
    }
    return trace.str();
}

class SeededTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(SeededTrace, PlaysAsKept) {
    const TraceCase& c = GetParam();
    const std::string played = Play(c);
    const std::string path = TRACES + c.name + ".trace";
    if (std::getenv("WG_UPDATE_TRACES") && !c.drawn) {
        std::ofstream(path) << played;
        GTEST_SKIP() << "wrote " << path;
    }
    const std::string kept = wgtest::ReadKept(path);
    ASSERT_FALSE(kept.empty()) << "no kept trace at " << path;
    EXPECT_TRUE(kept == played) << "The seeded game \"" << c.name << "\"" << (c.drawn ? " (drawn)" : "")
                                << " no longer plays as " << path << " keeps it, at "
                                << wgtest::FirstDifference(kept, played);
}

// A drawn run shares its unwatched twin's trace: drawing must not change play.
INSTANTIATE_TEST_SUITE_P(
    Games, SeededTrace,
    ::testing::Values(TraceCase{"seed-1", 1, -1, 7200, false}, TraceCase{"seed-1", 1, -1, 7200, true},
                      TraceCase{"seed-5-mistakes", 5, 3, 5400, false}),
    [](const ::testing::TestParamInfo<TraceCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name + (param.param.drawn ? "_drawn" : "");
    });

}  // namespace
