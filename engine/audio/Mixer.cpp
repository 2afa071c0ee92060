#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

class Guard {
public:
    explicit Guard(AudioLock* lock) : _lock(lock) { if (_lock) _lock->Lock(); }
    ~Guard() { if (_lock) _lock->Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    AudioLock* _lock;
};

float Clamped(float v, float low, float high, float otherwise) {
    return std::isfinite(v) ? std::clamp(v, low, high) : otherwise;
}

}  // namespace

Mixer::Mixer() : _release(1.0 - std::exp(-1.0 / (RELEASE_SECONDS * AUDIO_SAMPLE_RATE))) {
    _played.reserve(MAX_PLAYED);
    _need.fill(1.0f);
    _held.fill(1.0);
}

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, Voicing voicing) {
    if (!clip || clip->Samples().empty()) return;
    if (clip->sampleRate != AUDIO_SAMPLE_RATE) {
        Log::Error("Mixer: clip \"" + clip->name + "\" is not at " + std::to_string(AUDIO_SAMPLE_RATE) + " Hz");
        return;
    }
    volume = Clamped(volume, 0.0f, 1.0f, 0.0f);
    const float rate = Clamped(voicing.rate, MIN_RATE, MAX_RATE, 1.0f);
    const float gain = Clamped(voicing.gain, 0.0f, MAX_VOICE_GAIN, 1.0f);
    if (_played.size() >= MAX_PLAYED) _played.erase(_played.begin(), _played.begin() + MAX_PLAYED / 2);
    _played.push_back({clip->name, volume, rate, gain});

    std::shared_ptr<const AudioClip> released;  // freed after the lock is let go
    {
        const Guard guard(_lock);
        Voice* slot = nullptr;
        for (Voice& v : _voices) {
            if (!v.active) { slot = &v; break; }
        }
        if (!slot) {
            slot = &*std::min_element(_voices.begin(), _voices.end(),
                                      [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
        }
        released = std::move(slot->clip);
        slot->clip = std::move(clip);
        slot->position = 0;
        slot->rate = rate;
        slot->level = volume * gain;
        slot->serial = ++_serial;
        slot->active = true;
    }
}

float Mixer::Limit(float x) {
    constexpr unsigned MASK = RING - 1;
    const unsigned n = _at++;
    const float size = std::fabs(x);
    const float need = size > CEILING ? CEILING / size : 1.0f;
    _delay[n & MASK] = x;
    _need[n & MASK] = need;
    // The smallest need of the window's samples: the wedge's front.
    while (_wedgeBack != _wedgeFront && _need[_wedge[(_wedgeBack - 1) & MASK] & MASK] >= need) --_wedgeBack;
    _wedge[_wedgeBack++ & MASK] = n;
    while (n - _wedge[_wedgeFront & MASK] >= static_cast<unsigned>(WINDOW)) ++_wedgeFront;
    const double held = _need[_wedge[_wedgeFront & MASK] & MASK];
    // Averaged over the window: every held value the average takes for the sample leaving now
    // already saw that sample's need, so the average is at most that need.
    _heldSum += held - _held[(n - WINDOW) & MASK];
    _held[n & MASK] = held;
    const double target = std::min(1.0, _heldSum / WINDOW);
    _gain = target < _gain ? target : _gain + (target - _gain) * _release;
    const unsigned leaving = n - LOOKAHEAD;
    // Equal to _gain but for rounding in the running sum.
    const double applied = std::min(_gain, static_cast<double>(_need[leaving & MASK]));
    _leastGain = std::min(_leastGain, applied);
    return static_cast<float>(_delay[leaving & MASK] * applied);
}

void Mixer::Mix(float* out, int frameCount) {
    if (frameCount <= 0) return;
    const size_t frames = static_cast<size_t>(frameCount);
    std::fill(out, out + frames, 0.0f);
    if (_paused) return;
    for (Voice& v : _voices) {
        if (!v.active) continue;
        const std::vector<float>& s = v.clip->samples;
        const size_t size = s.size();
        const float level = v.level;
        if (v.rate == 1.0f) {
            // Whole steps from a whole position: the samples as they are.
            const size_t at = static_cast<size_t>(v.position);
            const size_t n = std::min(frames, size - at);
            const float* src = s.data() + at;
            for (size_t i = 0; i < n; ++i) out[i] += src[i] * level;
            v.position = static_cast<double>(at + n);
        } else {
            // Linear interpolation between neighbouring samples; past the last one, silence.
            double position = v.position;
            for (size_t i = 0; i < frames && position < static_cast<double>(size); ++i) {
                const size_t at = static_cast<size_t>(position);
                const float frac = static_cast<float>(position - static_cast<double>(at));
                const float a = s[at];
                const float b = at + 1 < size ? s[at + 1] : 0.0f;
                out[i] += (a + (b - a) * frac) * level;
                position += v.rate;
            }
            v.position = position;
        }
        if (v.position >= static_cast<double>(size)) v.active = false;
    }
    const float master = _masterGain;
    for (size_t i = 0; i < frames; ++i) out[i] = Limit(out[i] * master);
}

void Mixer::SetPaused(bool paused) {
    const Guard guard(_lock);
    _paused = paused;
}

void Mixer::SetMasterGain(float gain) {
    const Guard guard(_lock);
    _masterGain = Clamped(gain, 0.0f, MAX_MASTER_GAIN, 1.0f);
}

int Mixer::ActiveVoices() const {
    const Guard guard(_lock);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace engine
