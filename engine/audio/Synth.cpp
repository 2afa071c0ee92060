#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float TWO_PI = 2.0f * PI;
constexpr float RATE = static_cast<float>(AUDIO_SAMPLE_RATE);

// A tiny fixed-seed generator so every run sounds (and tests) the same.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

int Frames(float seconds) { return static_cast<int>(seconds * RATE); }

// Fast attack, exponential decay: the shape of a struck, soft instrument.
float Pluck(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    const float rise = t < attack ? t / attack : 1.0f;
    return rise * std::exp(-t / decay);
}

// A sine with a quiet octave above it: rounder than a pure tone, never buzzy.
float Bell(float phase) { return std::sin(phase) + 0.25f * std::sin(2.0f * phase); }

// Every clip peaks here: full scale but for a hair, so the described volumes and the mixer's
// master gain alone decide how loud a clip plays.
constexpr float FULL_SCALE = 0.989f;  // -0.1 dBFS

// Scales to the wanted peak and fades the last few milliseconds so the clip never ends on a step.
void Finish(std::vector<float>& s, float peak = FULL_SCALE) {
    const int fade = std::min(static_cast<int>(s.size()), Frames(0.004f));
    for (int i = 0; i < fade; ++i) {
        s[s.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    float max = 0.0f;
    for (const float v : s) max = std::max(max, std::fabs(v));
    if (max > 0.0f) {
        const float k = peak / max;
        for (float& v : s) v *= k;
    }
}

std::vector<float> Click() {
    std::vector<float> s(static_cast<size_t>(Frames(0.05f)));
    Noise noise(0x1234u);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float tone = std::sin(TWO_PI * 1400.0f * t) * Pluck(t, 0.001f, 0.010f);
        const float body = 0.35f * std::sin(TWO_PI * 700.0f * t) * Pluck(t, 0.001f, 0.012f);
        const float air = noise.Next() * Pluck(t, 0.0005f, 0.002f) * 0.3f;
        s[i] = tone + body + air;
    }
    Finish(s);
    return s;
}

std::vector<float> Typewriter() {
    std::vector<float> s(static_cast<size_t>(Frames(0.04f)));
    Noise noise(0xBEEFu);
    float low = 0.0f;  // one-pole low-pass takes the hiss off the noise
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        low += 0.35f * (noise.Next() - low);
        const float tick = low * Pluck(t, 0.0005f, 0.004f);
        const float body = std::sin(TWO_PI * 2200.0f * t) * Pluck(t, 0.0008f, 0.005f) * 0.6f;
        s[i] = tick + body;
    }
    Finish(s);
    return s;
}

// Band-passed noise whose centre sweeps from `from` to `to` Hz: the air seems to rush past,
// rising as a thing flies off, falling as it comes back.
std::vector<float> Sweep(float from, float to, uint32_t seed) {
    const float length = 0.45f;
    std::vector<float> s(static_cast<size_t>(Frames(length)));
    Noise noise(seed);
    // State-variable filter.
    float low = 0.0f, band = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float u = t / length;
        const float centre = from * std::pow(to / from, u);
        const float f = 2.0f * std::sin(PI * centre / RATE);
        const float q = 0.7f;
        const float high = noise.Next() - low - q * band;
        band += f * high;
        low += f * band;
        const float env = std::sin(PI * u);
        s[i] = band * env * env;
    }
    Finish(s);
    return s;
}

// Notes struck one after another, each ringing out on its own.
std::vector<float> Chime(const std::vector<float>& notes, float step, float ring, float tail) {
    const float length = step * static_cast<float>(notes.size() - 1) + tail;
    std::vector<float> s(static_cast<size_t>(Frames(length)));
    for (size_t n = 0; n < notes.size(); ++n) {
        const float start = step * static_cast<float>(n);
        for (size_t i = static_cast<size_t>(Frames(start)); i < s.size(); ++i) {
            const float t = static_cast<float>(i) / RATE - start;
            s[i] += Bell(TWO_PI * notes[n] * t) * Pluck(t, 0.004f, ring);
        }
    }
    Finish(s);
    return s;
}

// A reedy tone: a fundamental with a few harmonics, bright enough that a phone's small speaker,
// which hardly plays below 500 Hz, still carries it (the ear hears the missing fundamental).
float Reed(float phase) {
    return std::sin(phase) + 0.55f * std::sin(2.0f * phase) + 0.45f * std::sin(3.0f * phase) +
           0.22f * std::sin(4.0f * phase) + 0.16f * std::sin(5.0f * phase);
}

// The wrong letter: two notes falling a minor third, D5 then B4, the second sagging a further
// semitone and a half with a slow, sad wobble. The same length as before.
std::vector<float> Fail() {
    const float length = 0.6f;
    const float split = 0.2f;  // where the second note begins
    std::vector<float> s(static_cast<size_t>(Frames(length)));
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        float freq, env;
        if (t < split) {
            const float u = t / split;
            freq = 587.33f * std::pow(2.0f, -0.3f * u / 12.0f);
            env = std::min(1.0f, t / 0.012f) * std::exp(-t / 0.12f) * std::min(1.0f, (split - t) / 0.02f + 0.15f);
        } else {
            const float tt = t - split;
            const float u = tt / (length - split);
            const float sag = std::pow(2.0f, -1.5f * u * u / 12.0f);
            const float wobble = std::pow(2.0f, 0.25f * std::sin(TWO_PI * 5.5f * tt) * u / 12.0f);
            freq = 493.88f * sag * wobble;
            env = std::min(1.0f, tt / 0.015f) * std::exp(-tt / 0.16f) * (1.0f - u);
        }
        phase += TWO_PI * freq / RATE;
        if (phase > TWO_PI) phase -= TWO_PI;
        s[i] = Reed(phase) * env;
    }
    Finish(s);
    return s;
}

std::vector<float> CoinTick() {
    std::vector<float> s(static_cast<size_t>(Frames(0.16f)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        s[i] = (std::sin(TWO_PI * 2093.0f * t) + 0.4f * std::sin(TWO_PI * 3136.0f * t)) *
               Pluck(t, 0.002f, 0.035f);
    }
    Finish(s);
    return s;
}

std::vector<float> CoinBurst() {
    // As long as the whoosh that stood in for it: the object that plays a clip lives the clip's
    // length, and the seeded traces keep the world frame by frame.
    const float length = 0.45f;
    std::vector<float> s(static_cast<size_t>(Frames(length)));
    // A bright pentatonic handful so any overlap stays consonant.
    const float pitches[] = {1568.0f, 1760.0f, 2093.0f, 2349.0f, 2637.0f, 3136.0f};
    Noise noise(0xC01Eu);
    const int pings = 7;
    for (int p = 0; p < pings; ++p) {
        const float start = 0.05f * static_cast<float>(p) + 0.02f * (noise.Next() + 1.0f) * 0.5f;
        const int pick = static_cast<int>((noise.Next() + 1.0f) * 0.5f * 5.999f);
        const float freq = pitches[pick];
        const float gain = 0.6f + 0.4f * (noise.Next() + 1.0f) * 0.5f;
        for (size_t i = static_cast<size_t>(Frames(start)); i < s.size(); ++i) {
            const float t = static_cast<float>(i) / RATE - start;
            s[i] += gain * std::sin(TWO_PI * freq * t) * Pluck(t, 0.002f, 0.05f);
        }
    }
    Finish(s);
    return s;
}

// An interface button: a soft, rounded knock, its pitch dropping from about 950 to 620 Hz, with
// a breath of filtered noise at the start. Duller and shorter than a tile's click.
std::vector<float> Tap() {
    std::vector<float> s(static_cast<size_t>(Frames(0.06f)));
    Noise noise(0x7A90u);
    float phase = 0.0f, low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float freq = 620.0f + 330.0f * std::exp(-t / 0.008f);
        phase += TWO_PI * freq / RATE;
        low += 0.2f * (noise.Next() - low);
        const float knock = (std::sin(phase) + 0.2f * std::sin(2.0f * phase)) * Pluck(t, 0.0015f, 0.011f);
        const float breath = low * Pluck(t, 0.0005f, 0.003f) * 0.5f;
        s[i] = knock + breath;
    }
    Finish(s);
    return s;
}

struct Recipe {
    const char* name;
    std::vector<float> (*make)();
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"Click", Click},
        {"Typewriter", Typewriter},
        {"Whoosh", [] { return Sweep(350.0f, 3200.0f, 0x5EEDu); }},
        {"WhooshDown", [] { return Sweep(3000.0f, 420.0f, 0xD0E5u); }},
        {"Success", [] { return Chime({659.25f, 783.99f, 1046.5f}, 0.09f, 0.18f, 0.6f); }},
        {"Fail", Fail},
        {"CoinTick", CoinTick},
        {"CoinBurst", CoinBurst},
        {"Tap", Tap},
    };
    return recipes;
}

std::shared_ptr<const AudioClip> Make(const Recipe& r) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = r.name;
    clip->samples = r.make();
    return clip;
}

std::shared_ptr<const AudioClip> MakeLazily(const Recipe& r) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = r.name;
    clip->make = r.make;
    return clip;
}

}  // namespace

std::vector<std::shared_ptr<const AudioClip>> SynthesizeDefaultClips() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const Recipe& r : Recipes()) clips.push_back(Make(r));
    return clips;
}

std::vector<std::string> DefaultClipNames() {
    std::vector<std::string> names;
    for (const Recipe& r : Recipes()) names.emplace_back(r.name);
    return names;
}

std::shared_ptr<const AudioClip> SynthesizeClip(const std::string& name) {
    for (const Recipe& r : Recipes()) {
        if (name == r.name) return Make(r);
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> SynthesizeClipLazily(const std::string& name) {
    for (const Recipe& r : Recipes()) {
        if (name == r.name) return MakeLazily(r);
    }
    return nullptr;
}

}  // namespace engine
