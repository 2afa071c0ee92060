/*
 * Synthesises the default clips, measures each one and returns the results as a text table with
 * one row per clip. The raw samples give the peak, loudness, pitch and high-pass loss. The samples
 * are also rendered through a mixer of their own, and that output goes through the same loudness
 * function, so the two loudness columns can be compared. The helpers keep no state between calls,
 * so a row doesn't depend on the rows before it.
 */
#include "game/common/SoundReport.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/hud/GamePlayPanel.h"
#include "game/common/AudioManager.h"

namespace game {

namespace {

constexpr double PI_D = 3.14159265358979323846;
constexpr double RATE = engine::AUDIO_SAMPLE_RATE;

// The volume the game plays each clip at.
float VolumeOf(const std::string& name) {
    // Clips are matched by exact name, and a name not listed here gets the panel's volume. A clip
    // played at another volume needs its own line, or "as played" will be wrong for it.
    if (name == "CoinTick") return CoinCollectRoutine::TICK_VOLUME;
    if (name == "CoinBurst") return CoinCollectRoutine::BURST_VOLUME;
    if (name == "Tap") return AudioManager::TAP_VOLUME;
    return GamePlayPanel::CLIP_VOLUME;
}

std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 255 characters, so a row that outgrows the buffer would lose its end
    // and its line break.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Momentary loudness of the samples alone in a 400 ms window (or over their own length when longer).
double AloneLufs(const std::vector<float>& s) {
    engine::LoudnessMeter meter(engine::AUDIO_SAMPLE_RATE);
    meter.Add(s.data(), s.size());
    // The added 0.4 s of silence lets a clip shorter than the window fill one completely.
    const std::vector<float> rest(static_cast<size_t>(RATE * 0.4), 0.0f);
    meter.Add(rest.data(), rest.size());
    return meter.MomentaryMax();
}

double Energy(const std::vector<float>& s) {
    double e = 0;
    for (const float v : s) e += static_cast<double>(v) * v;
    return e;
}

// Loss in dB of the samples' energy through a 500 Hz Butterworth high-pass of the second order
// (12 dB an octave) or, steeper, of the fourth (24 dB an octave).
double HighPassLoss(const std::vector<float>& s, bool fourthOrder) {
    // The fourth order is two second-order sections in series with Q 0.5412 and 1.3066; one
    // section with Q 0.7071 gives the second order. Filters carry state from sample to sample, so
    // they are built anew for each call.
    engine::Biquad hp = engine::HighPass(500.0, fourthOrder ? 0.5412 : 0.7071, RATE);
    engine::Biquad hp2 = engine::HighPass(500.0, 1.3066, RATE);
    auto filter = [&](double x) { return fourthOrder ? hp2.Process(hp.Process(x)) : hp.Process(x); };
    double e = 0;
    for (const float v : s) {
        const double y = filter(v);
        e += y * y;
    }
    for (int i = 0; i < 4410; ++i) {  // the filter's ring after the clip
        const double y = filter(0.0);
        e += y * y;
    }
    // If half the energy gets through, the loss is about 3 dB. The floor prevents a division by
    // zero when nothing does.
    return 10.0 * std::log10(Energy(s) / std::max(e, 1e-30));
}

// The strongest frequency (40 Hz to 8 kHz, 1/48 octave) in a Hann-windowed stretch.
double Dominant(const std::vector<float>& s, size_t from, size_t to) {
    // Needs from <= to <= s.size(), since the difference is unsigned. Under 64 samples the answer
    // is 0.
    const size_t n = to - from;
    if (n < 64) return 0;
    double best = 0, bestPower = -1;
    // The steps are ratios, so 48 of them double the frequency: 440 Hz is followed by about 446.4
    // Hz.
    for (double f = 40.0; f <= 8000.0; f *= std::pow(2.0, 1.0 / 48.0)) {
        const double w = 2.0 * PI_D * f / RATE;
        double re = 0, im = 0;
        for (size_t i = 0; i < n; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2.0 * PI_D * static_cast<double>(i) / static_cast<double>(n - 1));
            const double v = s[from + i] * window;
            re += v * std::cos(w * static_cast<double>(i));
            im -= v * std::sin(w * static_cast<double>(i));
        }
        // Left unscaled, because only powers from the same stretch and window are compared.
        const double power = re * re + im * im;
        if (power > bestPower) bestPower = power, best = f;
    }
    return best;
}

// Amplitude, hence the factor 20: 1.0 gives 0 dB and 0.5 about -6. Zero has no logarithm, so -999
// stands for silence.
double Db(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -999.0; }

}  // namespace

std::string SoundReport() {
    std::string out = Line("%-11s %7s %9s %10s %6s %11s %16s %14s\n", "clip", "length", "peak", "alone", "volume", "as played",
                "pitch start>end", "500 Hz loss");
    out += Line("%-11s %7s %9s %10s %6s %11s %16s %14s\n", "", "s", "dBFS", "LUFS", "", "LUFS", "Hz",
                "dB 12/24 dB/oct");
    for (const auto& clip : engine::SynthesizeDefaultClips()) {
        const std::vector<float>& s = clip->samples;
        float peak = 0;
        for (const float v : s) peak = std::max(peak, std::fabs(v));
        const float volume = VolumeOf(clip->name);
        engine::Mixer mixer;
        mixer.SetMasterGain(AudioManager::MASTER_GAIN);
        mixer.Play(clip, volume);
        // Half a second longer than the clip, leaving room for whatever the mixer still gives out
        // after its last sample.
        std::vector<float> played(s.size() + static_cast<size_t>(RATE * 0.5));
        mixer.Mix(played.data(), static_cast<int>(played.size()));
        // Three tenths of the clip, raised below to at least 2048 samples, or to the whole clip if
        // it is shorter. For 10000 samples the stretches are 0 to 3000 and 7000 to 10000; for 4000
        // they are 2048 long and overlap.
        const size_t third = s.size() * 3 / 10;
        const double start = Dominant(s, 0, std::max<size_t>(third, std::min<size_t>(s.size(), 2048)));
        const double end = Dominant(s, s.size() - std::max<size_t>(third, std::min<size_t>(s.size(), 2048)), s.size());
        out += Line("%-11s %7.3f %9.1f %10.1f %6.2f %11.1f %7.0f > %6.0f %7.1f %6.1f\n", clip->name.c_str(),
                    static_cast<double>(clip->Length()), Db(peak), AloneLufs(s), static_cast<double>(volume),
                    AloneLufs(played), start, end, HighPassLoss(s, false), HighPassLoss(s, true));
    }
    out += Line("as played: at the volume given, through a mixer at master gain %.2f and its limiter\n",
                static_cast<double>(AudioManager::MASTER_GAIN));
    return out;
}

}  // namespace game
