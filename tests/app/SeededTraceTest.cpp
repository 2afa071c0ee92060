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
#include "game/gameplay/AutoPlayer.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"

namespace {

const std::string TRACES = std::string(WG_SOURCE_DIR) + "/tests/traces/";

uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

uint64_t HashTree(uint64_t h, const engine::GameObject& g) {
    h = Mix(h, g.Name().data(), g.Name().size());
    const bool active = g.ActiveSelf();
    h = Mix(h, &active, sizeof active);
    const engine::Transform& t = g.GetTransform();
    const engine::Vector3 p = t.Position(), s = t.LossyScale();
    const engine::Quaternion r = t.Rotation();
    const float values[] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
    h = Mix(h, values, sizeof values);
    for (const auto& child : g.Children()) h = HashTree(h, *child);
    return h;
}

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
        uint64_t digest = 1469598103934665603ull;
        size_t logged = 0;
        for (int frame = 1; frame <= c.frames; ++frame) {
            touches.clear();
            bot.Feed(e, touches);
            for (const auto& t : touches) h.Push(t);
            h.Step();
            for (const auto& root : e.ActiveScene().Roots()) digest = HashTree(digest, *root);
            for (const auto& root : e.PersistentScene().Roots()) digest = HashTree(digest, *root);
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

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FirstDifference(const std::string& kept, const std::string& played) {
    std::istringstream a(kept), b(played);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "(same lines)";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  kept:   " + (moreA ? la : "(end)") +
                   "\n  played: " + (moreB ? lb : "(end)");
    }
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
    const std::string kept = Read(path);
    ASSERT_FALSE(kept.empty()) << "no kept trace at " << path;
    EXPECT_TRUE(kept == played) << "The seeded game \"" << c.name << "\"" << (c.drawn ? " (drawn)" : "")
                                << " no longer plays as " << path << " keeps it, at "
                                << FirstDifference(kept, played);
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
