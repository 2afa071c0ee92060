#include <gtest/gtest.h>

#include <atomic>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

const char* const NAMES[] = {"Click", "Typewriter", "Whoosh", "Success", "Fail", "CoinTick", "CoinBurst"};

TEST(ClipMaker, HandsOutEachClipOnceAndTheSameAsMadeInPlace) {
    // Taken at once, the caller makes or waits for what the thread has not finished; taken
    // after the thread is idle, nothing is made by the caller.
    for (const bool waitFirst : {false, true}) {
        SCOPED_TRACE(waitFirst ? "after the thread finished" : "at once");
        ClipMaker maker;
        if (waitFirst) maker.WaitUntilIdle();
        for (const char* name : NAMES) {
            const int index = ClipRecipeIndex(name);
            ASSERT_GE(index, 0) << name;
            EXPECT_EQ(maker.Take(index), SynthesizeClip(name)->samples) << name;
            EXPECT_TRUE(maker.Take(index).empty()) << name << ": handed out once";
        }
        if (waitFirst) {
            EXPECT_EQ(maker.MadeByCaller(), 0);
        }
        EXPECT_TRUE(maker.Take(-1).empty());
        EXPECT_TRUE(maker.Take(ClipRecipeCount()).empty());
    }
}

TEST(ClipMaker, StopsAtOnceAndAClipThatOutlivesItStillSounds) {
    std::shared_ptr<ClipMaker::Work> work;
    {
        ClipMaker maker;
        work = maker.Handle();
    }  // stopped and joined, most clips not made yet
    const int index = ClipRecipeIndex("CoinBurst");
    EXPECT_EQ(ClipMaker::Take(*work, index), SynthesizeClip("CoinBurst")->samples);

    const std::atomic<bool> stop{true};
    EXPECT_TRUE(SynthesizeSamples(index, &stop).empty()) << "a stopped synthesis gives up";
    EXPECT_EQ(ClipRecipeIndex("NoSuchSound"), -1);
}

TEST(ClipLibrary, MadeAheadClipsSoundAsLazyOnes) {
    ClipLibrary::MakeAhead();
    ClipLibrary::MakeAhead();  // once per process
    for (const char* name : {"Success", "Fail"}) {
        const auto clip = ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Samples(), SynthesizeClip(name)->samples) << name;
    }
}

}  // namespace
}  // namespace engine
