/*
 * Checks the synthesized clips as plain sample data, without playing them. The default set must
 * hold exactly the expected names, and its clips must keep within bounds for length, peak and
 * average loudness. Making a clip twice must give identical samples, and an unknown name gives
 * null.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

TEST(Synth, EveryDefaultClipIsShortSoftAndAudible) {
    const auto clips = SynthesizeDefaultClips();
    const char* expected[] = {"Click", "Typewriter", "Whoosh", "Success", "Fail", "CoinTick", "CoinBurst"};
    ASSERT_EQ(clips.size(), std::size(expected));
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        const auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->name == name; });
        ASSERT_NE(it, clips.end());
        const AudioClip& clip = **it;
        EXPECT_EQ(clip.sampleRate, AUDIO_SAMPLE_RATE);
        EXPECT_GT(clip.Length(), 0.02f);
        EXPECT_LT(clip.Length(), 1.5f);
        float peak = 0.0f;
        double energy = 0.0;
        for (const float s : clip.samples) {
            // This has to come before the peak is updated: std::max(peak, NaN) returns peak, so a
            // NaN would slip past the peak checks.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LT(peak, 0.9f);
        EXPECT_GT(peak, 0.1f);
        // The root mean square catches a clip that is silent but for a spike: one sample of 0.5
        // among 44100 passes the peak checks but gives about 0.002 here.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.samples.size())), 0.01);
        // Ends at rest, so cutting off the last sample never clicks.
        EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
    }
}

TEST(Synth, IsDeterministicAndKnowsOnlyItsNames) {
    const auto a = SynthesizeClip("Whoosh");
    const auto b = SynthesizeClip("Whoosh");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_EQ(SynthesizeClip("NoSuchSound"), nullptr);
}

}  // namespace
}  // namespace engine
