/*
 * Measures synthesized clips as signals, by peak, offset, length, loudness, main frequency and the
 * energy left after a high-pass, so that a changed sound shows up as a number. The helpers each
 * reduce samples to one figure: LossThroughHighPass runs them through a fresh HighPass500,
 * Dominant scans a stretch for its strongest frequency, and AloneLufs asks a LoudnessMeter. The
 * last test instead goes through the static ClipLibrary calls, whose state carries over from one
 * call to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

constexpr double PI_D = 3.14159265358979323846;
// A double, so that dividing a sample index by it gives seconds and not a truncated whole number.
constexpr double RATE = AUDIO_SAMPLE_RATE;

// Returns null when no clip has the name, so callers check the result before using it.
std::shared_ptr<const AudioClip> Named(const std::vector<std::shared_ptr<const AudioClip>>& clips, const char* name) {
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->name == name; });
    return it == clips.end() ? nullptr : *it;
}

TEST(Synth, EveryDefaultClipIsShortFullScaleAndEndsAtRest) {
    const auto clips = SynthesizeDefaultClips();
    const char* expected[] = {"Click", "Typewriter", "Whoosh", "WhooshDown", "Success",
                              "Fail",  "CoinTick",   "CoinBurst", "Tap"};
    // Equal counts, together with every distinct name being found, mean that the set holds these
    // clips and no others.
    ASSERT_EQ(clips.size(), std::size(expected));
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        const auto clip = Named(clips, name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate, AUDIO_SAMPLE_RATE);
        EXPECT_GT(clip->Length(), 0.02f);
        EXPECT_LT(clip->Length(), 1.5f);
        float peak = 0.0f;
        double sum = 0.0;
        for (const float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            sum += s;
        }
        // Full scale at the source (-0.1 dBFS): the described volumes and the mixer decide the rest.
        EXPECT_NEAR(peak, 0.989f, 0.001f);
        EXPECT_LT(std::fabs(sum / static_cast<double>(clip->samples.size())), 0.02) << "no offset";
        // Ends at rest, so cutting off the last sample never clicks.
        EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
    }
}

// The clips that objects in the world play keep the lengths they had: such an object lives its
// clip's length, and the seeded traces keep the world frame by frame.
TEST(Synth, TheClipsPlayedInTheWorldKeepTheirLengths) {
    const struct {
        const char* name;
        float seconds;
    } lengths[] = {{"Click", 0.05f},      {"Typewriter", 0.04f}, {"Whoosh", 0.45f}, {"WhooshDown", 0.45f},
                   {"Success", 0.78f},    {"Fail", 0.6f},        {"CoinTick", 0.16f}, {"CoinBurst", 0.45f}};
    for (const auto& l : lengths) {
        const auto clip = SynthesizeClip(l.name);
        ASSERT_TRUE(clip) << l.name;
        // The product is taken in float because the truncation depends on it: at 44100 Hz, 0.45f
        // comes to 19844.9995 in double and would be cut to 19844, while float rounds it to 19845.
        EXPECT_EQ(clip->samples.size(), static_cast<size_t>(l.seconds * static_cast<float>(RATE))) << l.name;
    }
}

TEST(Synth, IsDeterministicAndKnowsOnlyItsNames) {
    const auto a = SynthesizeClip("Whoosh");
    const auto b = SynthesizeClip("Whoosh");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_NE(SynthesizeClip("WhooshDown")->samples, a->samples);
    EXPECT_EQ(SynthesizeClip("NoSuchSound"), nullptr);
}

// A second-order high-pass at 500 Hz (the audio cookbook's biquad, Butterworth) stands in for a
// phone's small speaker, and a first-order one (one pole) for a gentler one.
struct HighPass500 {
    // Coefficients are already divided by a0, so the filter step needs no division. The past
    // inputs and outputs below belong to one signal; a second signal needs a new filter, or it
    // would start with the first one's tail.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    explicit HighPass500(bool onePole) {
        if (onePole) {
            // The tangent corrects for the bilinear transform's frequency warping, so the 3 dB
            // point lands on 500 Hz. With b2 and a2 at zero the second-order step below serves
            // this filter too.
            const double k = std::tan(PI_D * 500.0 / RATE);
            b0 = 1.0 / (1.0 + k);
            b1 = -b0;
            b2 = 0;
            a1 = (k - 1.0) / (k + 1.0);
            a2 = 0;
            return;
        }
        // 0.70710678 is the Butterworth Q, which gives the flattest pass band and a loss of 3 dB
        // at 500 Hz.
        const double w = 2.0 * PI_D * 500.0 / RATE, alpha = std::sin(w) / (2.0 * 0.70710678), c = std::cos(w);
        const double a0 = 1.0 + alpha;
        b0 = (1.0 + c) / 2.0 / a0;
        b1 = -(1.0 + c) / a0;
        b2 = b0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved before the newer one is overwritten, or both slots would
        // hold the current sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Compares the total energy before and after the filter, in dB: a loss of 3 means half the energy
// is left, 6 about a quarter. The input must not be all silence, as the ratio would be 0 / 0.
double LossThroughHighPass(const std::vector<float>& s, bool onePole) {
    HighPass500 filter(onePole);
    double in = 0, out = 0;
    for (const float v : s) {
        in += static_cast<double>(v) * v;
        const double y = filter(v);
        out += y * y;
    }
    // The filter still rings when the clip ends; feeding it 4410 zeros, a tenth of a second,
    // counts that energy as output too.
    for (int i = 0; i < 4410; ++i) {
        const double y = filter(0.0);
        out += y * y;
    }
    return 10.0 * std::log10(in / out);
}

TEST(Synth, APhoneSpeakerPlaysTheWrongLetterSound) {
    const auto fail = SynthesizeClip("Fail");
    const double loss = LossThroughHighPass(fail->samples, false);
    EXPECT_LE(loss, 6.0) << "the wrong-letter sound through a 500 Hz high-pass";
    EXPECT_LE(LossThroughHighPass(fail->samples, true), 6.0);
    // Every clip carries through it about alike.
    for (const auto& clip : SynthesizeDefaultClips()) EXPECT_LE(LossThroughHighPass(clip->samples, false), 3.0) << clip->name;
}

// The strongest frequency of a Hann-windowed stretch, 100 Hz to 4 kHz in 1/48 octave steps.
double Dominant(const std::vector<float>& s, size_t from, size_t to) {
    // Correlates the stretch with a cosine and a sine at each frequency, so the phase of the sound
    // doesn't matter. Neighbouring steps are about 1.5 percent apart, which limits the precision.
    // The stretch needs at least two samples, since the window divides by n - 1. Starting
    // bestPower at -1 means that silence returns 100.
    double best = 0, bestPower = -1;
    const size_t n = to - from;
    for (double f = 100.0; f <= 4000.0; f *= std::pow(2.0, 1.0 / 48.0)) {
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * PI_D * static_cast<double>(i) / static_cast<double>(n - 1));
            re += s[from + i] * w * std::cos(2.0 * PI_D * f * static_cast<double>(i) / RATE);
            im += s[from + i] * w * std::sin(2.0 * PI_D * f * static_cast<double>(i) / RATE);
        }
        if (re * re + im * im > bestPower) bestPower = re * re + im * im, best = f;
    }
    return best;
}

double AloneLufs(const std::vector<float>& s) {
    LoudnessMeter meter(AUDIO_SAMPLE_RATE);
    meter.Add(s.data(), s.size());
    // The added silence gives even a clip shorter than the 400 ms momentary window one full window
    // to be measured in.
    const std::vector<float> rest(static_cast<size_t>(RATE * 0.4), 0.0f);
    meter.Add(rest.data(), rest.size());
    return meter.MomentaryMax();
}

TEST(Synth, TheWrongLetterFallsAndIsAsLoudAsTheSuccessChime) {
    const auto fail = SynthesizeClip("Fail");
    const std::vector<float>& s = fail->samples;
    // The last tenth is left out because the clip fades to rest there and has little pitch left to
    // measure.
    const double start = Dominant(s, 0, s.size() / 4), end = Dominant(s, s.size() * 3 / 5, s.size() * 9 / 10);
    EXPECT_GT(start, 500.0);
    EXPECT_LT(end, start * 0.85) << "falls more than a minor third's worth";
    const double success = AloneLufs(SynthesizeClip("Success")->samples);
    EXPECT_NEAR(AloneLufs(s), success, 1.5) << "balanced, K-weighted (BS.1770), each alone in 400 ms";
}

TEST(Synth, TheFlightsWhooshRisingAndFalling) {
    for (const char* name : {"Whoosh", "WhooshDown"}) {
        const auto clip = SynthesizeClip(name);
        const std::vector<float>& s = clip->samples;
        // Skipping the middle fifth keeps the two stretches well apart in pitch, and skipping the
        // outer tenths avoids the fades.
        const double start = Dominant(s, s.size() / 10, s.size() * 4 / 10);
        const double end = Dominant(s, s.size() * 6 / 10, s.size() * 9 / 10);
        if (std::string(name) == "Whoosh") EXPECT_GT(end, start * 1.5) << name;
        else EXPECT_LT(end, start / 1.5) << name;
    }
}

}  // namespace
}  // namespace engine

// The clips handed out later come made: a loading screen made them one a frame.
TEST(ClipLibrary, MakesEveryClipAheadOneAtATimeAndThenNoMore) {
    engine::ClipLibrary::MakeAhead();
    const std::vector<std::string> names = engine::DefaultClipNames();
    ASSERT_EQ(names.size(), engine::SynthesizeDefaultClips().size());
    // Only an upper limit is checked: the count stays lower when some clips were already made in
    // this process. The ASSERT in the loop also ends it if MakeOneAhead never returned false.
    size_t made = 0;
    while (engine::ClipLibrary::MakeOneAhead()) ASSERT_LE(++made, names.size()) << "one at a time, each once";
    // Asking again once everything is made must stay harmless and keep returning false.
    EXPECT_FALSE(engine::ClipLibrary::MakeOneAhead());
    for (const std::string& name : names) {
        const auto clip = engine::ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->make) << name << " is made already";
        EXPECT_FALSE(clip->samples.empty()) << name;
    }
}
