/*
 * Drives Mixer by hand, calling Play, SetPaused and Mix in turn with no audio device. Clips of one
 * constant value turn the expected output into plain arithmetic: sample times volume, summed over
 * the voices and then softly limited. Mix moves the voices on by the frames asked for, so
 * successive calls read further into a clip and finished voices drop out. The list from Played is
 * a separate record of accepted plays, and it can be cleared on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Constant(const char* name, float value, size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(frames, value);
    return clip;
}

// Counts calls instead of locking, so a test can see both that the lock was taken and that it was
// given back as often.
struct CountingLock : AudioLock {
    int locks = 0, unlocks = 0;
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
};

TEST(Mixer, SumsVoicesAndDropsThemWhenDone) {
    Mixer mixer;
    mixer.Play(Constant("Long", 0.2f, 8), 1.0f);
    mixer.Play(Constant("Short", 0.4f, 3), 0.5f);
    EXPECT_EQ(mixer.ActiveVoices(), 2);

    // The buffer starts at 9 to show that Mix overwrites it; adding to it would give 9.4 in the
    // first sample.
    std::vector<float> out(5, 9.0f);
    mixer.Mix(out.data(), 5);
    EXPECT_FLOAT_EQ(out[0], 0.4f);  // 0.2 + 0.4 * 0.5
    EXPECT_FLOAT_EQ(out[2], 0.4f);
    EXPECT_FLOAT_EQ(out[3], 0.2f);  // the short voice has ended
    EXPECT_EQ(mixer.ActiveVoices(), 1);

    // The long clip has 8 - 5 = 3 samples left, so index 2 is its last one and the rest of the
    // buffer must be filled with silence.
    mixer.Mix(out.data(), 5);
    EXPECT_FLOAT_EQ(out[2], 0.2f);
    EXPECT_FLOAT_EQ(out[3], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(Mixer, LimitsLoudSumsSoftlyBelowFullScale) {
    Mixer mixer;
    // The plain sum is 6 * 0.9 = 5.4, far over full scale, yet the result must stay at or below 1.
    for (int i = 0; i < 6; ++i) mixer.Play(Constant("Loud", 0.9f, 4), 1.0f);
    std::vector<float> out(4);
    mixer.Mix(out.data(), 4);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LE(out[0], 1.0f);
}

TEST(Mixer, PausedGivesSilenceAndKeepsThePlace) {
    Mixer mixer;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Ramp";
    clip->samples = {0.1f, 0.2f, 0.3f, 0.4f};
    mixer.Play(clip, 1.0f);
    std::vector<float> out(2);
    mixer.Mix(out.data(), 2);
    mixer.SetPaused(true);
    // This call must not move the voice on: the ramp has given 0.1 and 0.2, and after the pause it
    // has to continue at 0.3.
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f}));
    mixer.SetPaused(false);
    mixer.Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[1], 0.4f);
}

TEST(Mixer, RecordsPlaysButNotUnplayableClips) {
    LogCapture log;
    Mixer mixer;
    mixer.Play(Constant("Click", 0.1f, 10), 0.7f);
    // A volume of 3 is accepted but recorded as 1, the upper limit.
    mixer.Play(Constant("Whoosh", 0.1f, 10), 3.0f);
    mixer.Play(nullptr, 1.0f);
    mixer.Play(Constant("Empty", 0.1f, 0), 1.0f);
    // Constant returns a pointer to a const clip, so a copy is made to change the sample rate. The
    // mixer refuses the mismatched rate with an error that names the clip.
    auto odd = std::make_shared<AudioClip>(*Constant("Odd", 0.1f, 10));
    odd->sampleRate = 22050;
    mixer.Play(odd, 1.0f);

    ASSERT_EQ(mixer.Played().size(), 2u);
    EXPECT_EQ(mixer.Played()[0].clip, "Click");
    EXPECT_FLOAT_EQ(mixer.Played()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(mixer.Played()[1].volume, 1.0f);
    EXPECT_TRUE(log.ContainsError("Odd"));
    EXPECT_EQ(mixer.ActiveVoices(), 2);
    mixer.ClearPlayed();
    EXPECT_TRUE(mixer.Played().empty());
}

TEST(Mixer, FullVoiceTableGivesWayToTheNewestPlay) {
    Mixer mixer;
    mixer.Play(Constant("First", 0.01f, 100), 1.0f);
    // The loop starts at 1 because "First" already holds a voice, so the table is exactly full
    // afterwards. The fillers are silent: had one of them been replaced instead of "First", the
    // output would be 0.06.
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) mixer.Play(Constant("Quiet", 0.0f, 100), 1.0f);
    mixer.Play(Constant("Newest", 0.05f, 100), 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MAX_VOICES);
    std::vector<float> out(1);
    mixer.Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.05f);  // the oldest voice was the one replaced
}

TEST(Mixer, MainThreadCallsHoldTheBackendLock) {
    CountingLock lock;
    Mixer mixer;
    mixer.SetLock(&lock);
    mixer.Play(Constant("Click", 0.1f, 10), 1.0f);
    mixer.SetPaused(true);
    EXPECT_GE(lock.locks, 2);
    EXPECT_EQ(lock.locks, lock.unlocks);
    std::vector<float> out(4);
    const int before = lock.locks;
    mixer.Mix(out.data(), 4);  // the backend already holds it around its callback
    EXPECT_EQ(lock.locks, before);
}

}  // namespace
}  // namespace engine
