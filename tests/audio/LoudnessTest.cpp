/*
 * Feeds a LoudnessMeter generated signals whose loudness can be worked out by hand, and pins the
 * filter coefficients that K-weighting uses. The signal tests add their samples in order and read
 * the results afterwards, with a fresh meter for each rate or signal so that no reading carries
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Loudness.h"

namespace engine {
namespace {

constexpr double PI_D = 3.14159265358979323846;

std::vector<float> Sine(double freq, double amplitude, double seconds, int rate) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2.0 * PI_D * freq * static_cast<double>(i) / rate));
    return s;
}

TEST(Loudness, KWeightingAt48kHzHasTheStandardsCoefficients) {
    Biquad shelf, highPass;
    KWeightingFilters(48000.0, shelf, highPass);
    // ITU-R BS.1770-4, tables 1 and 2.
    EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-9);
    EXPECT_NEAR(highPass.a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(highPass.a2, 0.99007225036621, 1e-9);
}

TEST(Loudness, AFullScaleSineAt1kHzReadsMinus3Lufs) {
    for (const int rate : {44100, 48000}) {
        SCOPED_TRACE(rate);
        LoudnessMeter meter(rate);
        // 997 shares no factor with either rate, so the sine meets new phases for a whole second
        // and its sampled peak comes within 1e-4 of 1. Its mean square is 0.5, and 10 log10(0.5)
        // is -3.01.
        const std::vector<float> s = Sine(997.0, 1.0, 5.0, rate);
        meter.Add(s.data(), s.size());
        EXPECT_NEAR(meter.Integrated(), -3.01, 0.05);
        EXPECT_NEAR(meter.MomentaryMax(), -3.01, 0.05);
        EXPECT_NEAR(meter.ShortTermMax(), -3.01, 0.05);
        EXPECT_NEAR(meter.Peak(), 1.0f, 1e-4f);
    }
}

TEST(Loudness, TheGatesLeaveOutSilenceAndMuchQuieterStretches) {
    constexpr int RATE = 44100;
    LoudnessMeter meter(RATE);
    const std::vector<float> loud = Sine(997.0, 0.1, 4.0, RATE);        // -23 LUFS
    const std::vector<float> quiet = Sine(997.0, 0.001, 4.0, RATE);     // -63 LUFS: under the relative gate
    const std::vector<float> silence(RATE * 4, 0.0f);                   // under the absolute gate
    meter.Add(loud.data(), loud.size());
    meter.Add(silence.data(), silence.size());
    meter.Add(quiet.data(), quiet.size());
    meter.Add(loud.data(), loud.size());
    // Averaging the 8 s of loud with the 4 s of quiet would read about 1.8 dB lower, and with the
    // silence as well about 3 dB lower, both outside the 0.2 tolerance.
    EXPECT_NEAR(meter.Integrated(), -23.0, 0.2);
    EXPECT_EQ(meter.Clipped(), 0u);

    LoudnessMeter nothing(RATE);
    nothing.Add(silence.data(), silence.size());
    EXPECT_TRUE(std::isinf(nothing.Integrated()));
}

TEST(Loudness, CountsSamplesAtOrBeyondFullScale) {
    LoudnessMeter meter(44100);
    // Magnitude decides, so 1.0 and -1.2 make two, and the peak is 1.2 although that sample is
    // negative.
    const float s[] = {0.5f, 1.0f, -1.2f, 0.99f};
    meter.Add(s, 4);
    EXPECT_EQ(meter.Clipped(), 2u);
    EXPECT_FLOAT_EQ(meter.Peak(), 1.2f);
}

}  // namespace
}  // namespace engine
