// Sums one-shot voices into mono float output with a soft limiter, and keeps a record of what
// was asked to play so headless tests can check sounds. No streaming, no pitch, no panning.
// Thread use: Mix runs on the audio thread; every other call is the main thread's. A backend
// that mixes on another thread hands in an AudioLock, which the main-thread calls then hold.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The backend's audio-thread lock (e.g. SDL_LockAudioDevice); Mix is called with it held.
class AudioLock {
public:
    virtual ~AudioLock() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

struct PlayedSound {
    std::string clip;
    float volume = 0;
};

class Mixer {
public:
    static constexpr int MAX_VOICES = 32;
    // The record keeps this many recent plays, so a long session does not grow it without end.
    static constexpr size_t MAX_PLAYED = 1024;

    Mixer() { _played.reserve(MAX_PLAYED); }  // the record never reallocates in play

    // Starts the clip from its beginning; volume is clamped to 0..1. When every voice is busy
    // the oldest one gives way. A null or empty clip plays nothing and is not recorded; a clip at
    // another sample rate is refused with an error in the log (there is no resampler).
    void Play(std::shared_ptr<const AudioClip> clip, float volume);
    // Writes frameCount mono samples. Never allocates; finished voices fall silent here and
    // their slots are reused by later plays.
    void Mix(float* out, int frameCount);
    // Paused: Mix writes silence and voices hold their place.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    int ActiveVoices() const;

    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    void SetLock(AudioLock* lock) { _lock = lock; }

private:
    struct Voice {
        // Released only on the main thread (in Play), so the audio thread never frees a clip.
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        float volume = 0;
        unsigned serial = 0;  // start order, to find the oldest
        bool active = false;
    };

    std::array<Voice, MAX_VOICES> _voices;
    std::vector<PlayedSound> _played;
    AudioLock* _lock = nullptr;
    unsigned _serial = 0;
    bool _paused = false;
};

}  // namespace engine
