// A headless run that nobody watches builds no draw lists, yet plays the very same game, frame
// for frame, as one that draws every frame; a screenshot still gets a drawn frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/app/WorldDigest.h"
#include "tests/game/RunStatics.h"

namespace {

// Everything kept from one run, copied into plain values so that two runs can be compared after
// both engines are gone. The presents and lastCommands come from the backend, the rest from the
// world and the log.
struct GameRun {
    std::vector<uint64_t> frames;  // the world after each frame
    std::vector<std::string> log;
    int presents = 0;
    size_t lastCommands = 0;
};

// Each call gets its own harness, backend and bot, with the bot's options left at their defaults,
// so the watched flag and the screenshot path are the only differences between two runs of equal
// length.
GameRun PlayBotGame(bool watched, const std::string& screenshot, int frames) {
    GameRun run;
    {
        // The inner block ends the bot, the backend and the engine before the run statics are
        // reset below it.
        engine::Harness h;
        engine::Engine& e = h.GetEngine();
        game::RegisterGameScenes(e);
        e.LoadSceneNow(game::StartupSceneName());
        platform::HeadlessBackend backend;
        backend.SetRenderEnabled(watched);
        game::AutoPlayer bot(game::AutoPlayer::Options{});
        std::vector<engine::InputEvent> touches;
        engine::LoopOptions loop;
        loop.frames = frames;
        loop.fixedFrameTime = 1.0 / 60.0;
        loop.screenshotPath = screenshot;
        // The hook runs ahead of a frame, so it digests the world the previous frame left. Nothing
        // precedes the first frame and nothing follows the last: 1500 frames give 1499 digests.
        loop.beforeFrame = [&] {
            if (e.FrameCount() > 0) {
                uint64_t hash = wgtest::DIGEST_START;
                for (const auto& root : e.ActiveScene().Roots()) hash = wgtest::HashTree(hash, *root);
                run.frames.push_back(hash);
            }
            touches.clear();
            bot.Feed(e, touches);
            for (const auto& t : touches) backend.Push(t);
        };
        EXPECT_EQ(engine::RunLoop(e, backend, loop), 0);
        for (const auto& line : h.LogLines().Lines()) run.log.push_back(line.text);
        run.presents = backend.PresentCount();
        run.lastCommands = backend.LastList().Commands().size();
    }
    game_tests::ResetRunStatics();
    return run;
}

TEST(UnwatchedFrames, TheGameIsTheSameFrameForFrameAndOnlyTheScreenshotIsDrawn) {
    const int frames = 1500;  // through the presentation, taps, completed words and bursts
    const GameRun watched = PlayBotGame(true, "", frames);
    const std::string shot = ::testing::TempDir() + "unwatched-last.png";
    const GameRun unwatched = PlayBotGame(false, shot, frames);

    // Also keeps the comparison below from passing on two empty lists.
    ASSERT_EQ(watched.frames.size(), static_cast<size_t>(frames - 1));
    EXPECT_EQ(watched.frames, unwatched.frames);
    EXPECT_EQ(watched.log, unwatched.log);
    ASSERT_FALSE(watched.log.empty());

    EXPECT_EQ(watched.presents, frames);
    EXPECT_EQ(unwatched.presents, 1) << "only the final frame, for its screenshot";
    EXPECT_GT(unwatched.lastCommands, 50u);
    // The unwatched run's one drawn frame is its last, so its command count can be held against
    // the watched run's final list.
    EXPECT_EQ(unwatched.lastCommands, watched.lastCommands);
}

// No screenshotPath is set here: the single present out of 30 frames comes from the request made
// once ten frames have gone by.
TEST(UnwatchedFrames, NothingIsPresentedWithoutAScreenshotAndARequestedOneIsDrawn) {
    engine::Harness h;
    engine::Engine& e = h.GetEngine();
    game::RegisterGameScenes(e);
    e.LoadSceneNow(game::StartupSceneName());
    platform::HeadlessBackend backend;
    engine::LoopOptions loop;
    loop.frames = 30;
    loop.fixedFrameTime = 1.0 / 60.0;
    const std::string shot = ::testing::TempDir() + "unwatched-mid.png";
    std::remove(shot.c_str());
    loop.beforeFrame = [&] {
        if (e.FrameCount() == 10) e.RequestScreenshot(shot);
    };
    EXPECT_EQ(engine::RunLoop(e, backend, loop), 0);
    EXPECT_EQ(backend.PresentCount(), 1);
    // The backend still holds the list of the one presented frame, while the engine's own list is
    // empty again after the later undrawn frames.
    EXPECT_FALSE(backend.LastList().Commands().empty());
    EXPECT_TRUE(h.LogLines().Contains("screenshot written to " + shot));
    EXPECT_FALSE(e.DrawingThisFrame());
    EXPECT_TRUE(e.LastDrawList().Commands().empty());
    game_tests::ResetRunStatics();
}

}  // namespace
