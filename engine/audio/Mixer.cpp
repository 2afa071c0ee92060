#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Below the knee the mix passes untouched; above it the level bends smoothly towards 1.
constexpr float KNEE = 0.7f;

float SoftLimit(float x) {
    const float m = std::fabs(x);
    if (m <= KNEE) return x;
    const float bent = KNEE + (1.0f - KNEE) * std::tanh((m - KNEE) / (1.0f - KNEE));
    return x < 0 ? -bent : bent;
}

class Guard {
public:
    explicit Guard(AudioLock* lock) : _lock(lock) { if (_lock) _lock->Lock(); }
    ~Guard() { if (_lock) _lock->Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    AudioLock* _lock;
};

}  // namespace

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || clip->Samples().empty()) return;
    if (clip->sampleRate != AUDIO_SAMPLE_RATE) {
        // No resampler: playing it anyway would be at the wrong pitch and length.
        Log::Error("Mixer: clip \"" + clip->name + "\" is not at " + std::to_string(AUDIO_SAMPLE_RATE) + " Hz");
        return;
    }
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (_played.size() >= MAX_PLAYED) _played.erase(_played.begin(), _played.begin() + MAX_PLAYED / 2);
    _played.push_back({clip->name, volume});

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
        slot->volume = volume;
        slot->serial = ++_serial;
        slot->active = true;
    }
}

void Mixer::Mix(float* out, int frameCount) {
    if (frameCount <= 0) return;
    const size_t frames = static_cast<size_t>(frameCount);
    std::fill(out, out + frames, 0.0f);
    if (_paused) return;
    for (Voice& v : _voices) {
        if (!v.active) continue;
        const std::vector<float>& s = v.clip->samples;
        const size_t n = std::min(frames, s.size() - v.position);
        const float* src = s.data() + v.position;
        for (size_t i = 0; i < n; ++i) out[i] += src[i] * v.volume;
        v.position += n;
        if (v.position >= s.size()) v.active = false;
    }
    for (size_t i = 0; i < frames; ++i) out[i] = SoftLimit(out[i]);
}

void Mixer::SetPaused(bool paused) {
    const Guard guard(_lock);
    _paused = paused;
}

int Mixer::ActiveVoices() const {
    const Guard guard(_lock);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace engine
