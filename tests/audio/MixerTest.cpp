/*
 * Drives a Mixer without an audio device: clips are played into it, blocks are pulled out with
 * MixOut, and the samples are compared with sums worked out by hand. Output lags the voices by
 * LOOKAHEAD samples, so a test first drains that delay with PassTheDelay or allows for it in its
 * indices. The constant and ramp clips make each expected sample simple arithmetic, while the
 * limiter tests use synthesized clips to get realistic peaks. State such as the delay line, the
 * limiter gain and the list of plays lives in the mixer, so each test makes its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// With a constant value an output sample is just the sum of value times volume over the voices
// still sounding. Zero frames gives the empty clip that the mixer has to refuse.
std::shared_ptr<const AudioClip> Constant(const char* name, float value, size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(frames, value);
    return clip;
}

// Sample i holds 0.01 * (i + 1), so an output value tells which position was read: 0.03 means
// position 2. Starting at 0.01 rather than 0 keeps the first sample apart from silence.
std::shared_ptr<const AudioClip> Ramp(size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Ramp";
    for (size_t i = 0; i < frames; ++i) clip->samples.push_back(0.01f * static_cast<float>(i + 1));
    return clip;
}

// Counts calls instead of blocking, so a test can check that locks and unlocks pair up and that
// Mix takes none.
struct CountingLock : AudioLock {
    int locks = 0, unlocks = 0;
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
};

// The buffer starts at 9.0, a value no test expects, so a sample that Mix failed to write shows up
// instead of passing for silence.
std::vector<float> MixOut(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames), 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// The limiter's look-ahead: what the voices make leaves the mixer this many samples later.
void PassTheDelay(Mixer& mixer) {
    // Needs a delay line holding only silence, as in a new mixer or after enough silent mixing.
    // The ASSERT leaves only this helper, so the calling test goes on after a failure here.
    const std::vector<float> first = MixOut(mixer, Mixer::LOOKAHEAD);
    for (const float s : first) ASSERT_EQ(s, 0.0f) << "nothing comes out before the look-ahead has passed";
}

TEST(Mixer, SumsVoicesAndDropsThemWhenDone) {
    Mixer mixer;
    mixer.Play(Constant("Long", 0.2f, 8), 1.0f);
    mixer.Play(Constant("Short", 0.4f, 3), 0.5f);
    EXPECT_EQ(mixer.ActiveVoices(), 2);

    PassTheDelay(mixer);
    EXPECT_EQ(mixer.ActiveVoices(), 0) << "both have been summed into the delay line";
    const std::vector<float> out = MixOut(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.4f);  // 0.2 + 0.4 * 0.5
    EXPECT_FLOAT_EQ(out[2], 0.4f);
    EXPECT_FLOAT_EQ(out[3], 0.2f);  // the short voice has ended
    EXPECT_FLOAT_EQ(out[7], 0.2f);
    EXPECT_FLOAT_EQ(out[8], 0.0f);
}

TEST(Mixer, MasterGainScalesTheSumAndIsClamped) {
    Mixer mixer;
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 1.0f);
    mixer.SetMasterGain(2.0f);
    // 0.1 * 0.5 * 2 gives 0.1 again, so a missing master gain would read 0.05.
    mixer.Play(Constant("Quiet", 0.1f, 4), 0.5f);
    PassTheDelay(mixer);
    EXPECT_FLOAT_EQ(MixOut(mixer, 1)[0], 0.1f);
    mixer.SetMasterGain(1000.0f);
    EXPECT_FLOAT_EQ(mixer.MasterGain(), Mixer::MAX_MASTER_GAIN);
    mixer.SetMasterGain(-1.0f);
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 0.0f);
    // NaN compares false with both limits, so clamping alone can't be relied on to catch it; the
    // gain falls back to the neutral 1.
    mixer.SetMasterGain(std::nanf(""));
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 1.0f);
}

TEST(Mixer, ARateReadsTheClipFasterOrSlowerBetweenItsSamples) {
    Mixer mixer;
    mixer.Play(Ramp(8), 1.0f, {2.0f, 1.0f});   // 0.01, 0.03, 0.05, 0.07
    PassTheDelay(mixer);
    std::vector<float> out = MixOut(mixer, 6);
    EXPECT_FLOAT_EQ(out[0], 0.01f);
    EXPECT_FLOAT_EQ(out[1], 0.03f);
    EXPECT_FLOAT_EQ(out[3], 0.07f);
    EXPECT_FLOAT_EQ(out[4], 0.0f) << "an octave up lasts half as long";

    mixer.Play(Ramp(3), 1.0f, {0.5f, 2.0f});  // between samples, at twice the level
    PassTheDelay(mixer);
    out = MixOut(mixer, 8);
    // Half rate reads positions 0, 0.5, 1, 1.5, 2 and 2.5, doubled by the gain: position 0.5 gives
    // 0.015 * 2 = 0.03. Position 2.5 lies between the last sample and the silence after it, so it
    // gives 0.015 * 2 = 0.03 and not a cut-off.
    const float expected[] = {0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.03f, 0.0f, 0.0f};
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

// 32 of the game's clips at full volume overlapping, turned up by the game's master gain: far
// beyond full scale summed.
// The limiter turns the whole sum down smoothly: every sample that leaves is the sum (delayed by
// the look-ahead) times a gain that moves slowly, and none is beyond the ceiling.
TEST(Mixer, TheLimiterTurns32OverlappingClipsDownWithoutASampleBeyondFullScale) {
    // The last of the 32 clips starts at 310 ms and the voices are counted at 320 ms, so the first
    // clip must last longer than that; 0.4 s leaves a margin.
    std::vector<std::shared_ptr<const AudioClip>> clips;  // the game's longer clips, to overlap
    for (const auto& c : SynthesizeDefaultClips())
        if (c->Length() > 0.4f) clips.push_back(c);
    ASSERT_GE(clips.size(), 4u);
    constexpr float MASTER = 2.8f;
    constexpr int STAGGER = 441;  // a new clip every 10 ms: all 32 overlap
    Mixer mixer;
    mixer.SetMasterGain(MASTER);
    const int frames = AUDIO_SAMPLE_RATE * 2;
    std::vector<double> sum(static_cast<size_t>(frames) + Mixer::LOOKAHEAD, 0.0);
    std::vector<float> out;
    size_t longest = 0;
    for (int v = 0; v < Mixer::MAX_VOICES; ++v) {
        const auto& clip = clips[static_cast<size_t>(v) % clips.size()];
        // Playing right before mixing STAGGER samples puts voice v exactly at sample v * STAGGER,
        // the offset used for the reference sum. Mixing in any other order would shift the two
        // against each other and spoil the gains computed below.
        mixer.Play(clip, 1.0f);
        for (size_t i = 0; i < clip->samples.size(); ++i)
            sum[static_cast<size_t>(v * STAGGER) + i] += static_cast<double>(clip->samples[i]) * MASTER;
        longest = std::max(longest, clip->samples.size() + static_cast<size_t>(v * STAGGER));
        const std::vector<float> part = MixOut(mixer, STAGGER);
        out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MAX_VOICES) << "all 32 sound together";
    const std::vector<float> rest = MixOut(mixer, frames - static_cast<int>(out.size()));
    out.insert(out.end(), rest.begin(), rest.end());

    double peakIn = 0;
    for (const double s : sum) peakIn = std::max(peakIn, std::fabs(s));
    // With a sum above 4 and output below 1, the gain must fall under 0.25 at the peak, which is
    // what the later check for less than 0.3 relies on.
    ASSERT_GT(peakIn, 4.0) << "the test's sum must be well beyond full scale";

    float peakOut = 0;
    for (const float s : out) {
        ASSERT_TRUE(std::isfinite(s));
        peakOut = std::max(peakOut, std::fabs(s));
    }
    EXPECT_LE(peakOut, Mixer::CEILING + 1e-6f);
    EXPECT_LT(peakOut, 1.0f) << "no sample at or beyond full scale";
    EXPECT_GT(peakOut, Mixer::CEILING - 0.05f) << "turned down to the ceiling, not further";

    // The gain each sample got: out[n + LOOKAHEAD] = sum[n] * gain[n].
    double least = 1, lastGain = -1, biggestStep = 0;
    size_t lastAt = 0;
    for (size_t n = 0; n + Mixer::LOOKAHEAD < out.size() && n < longest; ++n) {
        // Near a zero crossing the quotient is mostly rounding error, so those samples are passed
        // over.
        if (std::fabs(sum[n]) < 0.05) continue;
        const double gain = out[n + Mixer::LOOKAHEAD] / sum[n];
        ASSERT_GT(gain, 0.0) << "the sign of the sum is kept, at " << n;
        ASSERT_LE(gain, 1.0 + 1e-5) << "never turned up, at " << n;
        least = std::min(least, gain);
        // Only direct neighbours are compared: across passed-over samples the gain may have moved
        // several steps, which would look like one big jump. The -1 in lastGain marks that no gain
        // has been measured yet.
        if (lastGain >= 0 && n - lastAt == 1) biggestStep = std::max(biggestStep, std::fabs(gain - lastGain));
        lastGain = gain;
        lastAt = n;
    }
    EXPECT_LT(least, 0.3) << "turned down";
    // The tolerance is needed because the limiter may reach its lowest gain on a sample that was
    // passed over above.
    EXPECT_NEAR(mixer.LeastLimiterGain(), least, 0.01);
    // A sample-by-sample bend (a clipper) would move the gain with the waveform; the limiter's
    // gain moves at most about 1/LOOKAHEAD of its range between two samples.
    EXPECT_LT(biggestStep, 1.5 / Mixer::LOOKAHEAD);
}

TEST(Mixer, QuietSoundsPassUntouchedAndTheGainRecoversAfterALoudMoment) {
    Mixer mixer;
    const auto chime = SynthesizeClip("Success");
    mixer.Play(chime, 0.3f);
    PassTheDelay(mixer);
    std::vector<float> out = MixOut(mixer, static_cast<int>(chime->samples.size()));
    // The chime peaks near 0.99, so at 0.3 it stays well below the ceiling and the gain has to be
    // exactly 1.
    for (size_t i = 0; i < out.size(); i += 7) ASSERT_FLOAT_EQ(out[i], chime->samples[i] * 0.3f) << i;
    EXPECT_FLOAT_EQ(mixer.LeastLimiterGain(), 1.0f);

    // Eight copies started together add up in phase to about 7.9, so staying below full scale
    // takes a gain under 0.13.
    for (int i = 0; i < 8; ++i) mixer.Play(chime, 1.0f);
    MixOut(mixer, static_cast<int>(chime->samples.size()));
    EXPECT_LT(mixer.LeastLimiterGain(), 0.2f);
    MixOut(mixer, AUDIO_SAMPLE_RATE / 2);  // half a second: a few release times
    EXPECT_GT(mixer.LimiterGain(), 0.99f);
    mixer.ResetLeastGain();
    mixer.Play(chime, 0.3f);
    PassTheDelay(mixer);
    out = MixOut(mixer, 2000);
    // The gain is only known to be above 0.99 by now, so a sample may be off by up to one percent
    // of its 0.3 scale.
    for (size_t i = 0; i < out.size(); i += 7) ASSERT_NEAR(out[i], chime->samples[i] * 0.3f, 0.01f * 0.3f) << i;
}

TEST(Mixer, PausedGivesSilenceAndKeepsThePlace) {
    Mixer mixer;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Ramp";
    clip->samples = {0.1f, 0.2f, 0.3f, 0.4f};
    mixer.Play(clip, 1.0f);
    // Stopping two samples short of the delay makes the next block of four straddle it: two zeros,
    // then the clip's first two samples.
    MixOut(mixer, Mixer::LOOKAHEAD - 2);
    EXPECT_EQ(MixOut(mixer, 4), (std::vector<float>{0.0f, 0.0f, 0.1f, 0.2f}));
    // All four clip samples have already entered the delay line, and 0.3 and 0.4 are still waiting
    // there. Pausing must therefore hold the delay line as well as the voices, or those two would
    // be lost.
    mixer.SetPaused(true);
    EXPECT_EQ(MixOut(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetPaused(false);
    const std::vector<float> out = MixOut(mixer, 3);
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[1], 0.4f);
    EXPECT_FLOAT_EQ(out[2], 0.0f);
}

TEST(Mixer, RecordsPlaysButNotUnplayableClips) {
    LogCapture log;
    Mixer mixer;
    mixer.Play(Constant("Click", 0.1f, 10), 0.7f);
    mixer.Play(Constant("Whoosh", 0.1f, 10), 3.0f, {1.1f, 0.9f});
    // Out-of-range settings are clamped, not refused: the rate drops to MAX_RATE and the negative
    // gain becomes 0. The play is still recorded and still takes a voice, hence three active
    // voices below.
    mixer.Play(Constant("Tap", 0.1f, 10), 0.5f, {100.0f, -1.0f});
    mixer.Play(nullptr, 1.0f);
    mixer.Play(Constant("Empty", 0.1f, 0), 1.0f);
    // Constant returns a clip that can't be changed, so a copy is made to give it another sample
    // rate.
    auto odd = std::make_shared<AudioClip>(*Constant("Odd", 0.1f, 10));
    odd->sampleRate = 22050;
    mixer.Play(odd, 1.0f);

    ASSERT_EQ(mixer.Played().size(), 3u);
    EXPECT_EQ(mixer.Played()[0].clip, "Click");
    EXPECT_FLOAT_EQ(mixer.Played()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(mixer.Played()[0].rate, 1.0f);
    EXPECT_FLOAT_EQ(mixer.Played()[0].gain, 1.0f);
    EXPECT_FLOAT_EQ(mixer.Played()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(mixer.Played()[1].rate, 1.1f);
    EXPECT_FLOAT_EQ(mixer.Played()[1].gain, 0.9f);
    EXPECT_FLOAT_EQ(mixer.Played()[2].rate, Mixer::MAX_RATE);
    EXPECT_FLOAT_EQ(mixer.Played()[2].gain, 0.0f);
    EXPECT_TRUE(log.ContainsError("Odd"));
    EXPECT_EQ(mixer.ActiveVoices(), 3);
    mixer.ClearPlayed();
    EXPECT_TRUE(mixer.Played().empty());
}

TEST(Mixer, FullVoiceTableGivesWayToTheNewestPlay) {
    Mixer mixer;
    mixer.Play(Constant("First", 0.01f, 1000), 1.0f);
    // The fillers are silent, so the output tells which voice gave way: 0.05 means First was
    // replaced, 0.06 would mean a filler was, and 0.01 that the new play was dropped.
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) mixer.Play(Constant("Quiet", 0.0f, 1000), 1.0f);
    mixer.Play(Constant("Newest", 0.05f, 1000), 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MAX_VOICES);
    PassTheDelay(mixer);
    EXPECT_FLOAT_EQ(MixOut(mixer, 1)[0], 0.05f);  // the oldest voice was the one replaced
}

TEST(Mixer, MainThreadCallsHoldTheBackendLock) {
    // Declared before the mixer so that it is destroyed after it, since the mixer is handed its
    // address.
    CountingLock lock;
    Mixer mixer;
    mixer.SetLock(&lock);
    mixer.Play(Constant("Click", 0.1f, 10), 1.0f);
    mixer.SetPaused(true);
    mixer.SetMasterGain(2.0f);
    EXPECT_GE(lock.locks, 3);
    EXPECT_EQ(lock.locks, lock.unlocks);
    std::vector<float> out(4);
    const int before = lock.locks;
    mixer.Mix(out.data(), 4);  // the backend already holds it around its callback
    EXPECT_EQ(lock.locks, before);
}

}  // namespace
}  // namespace engine
