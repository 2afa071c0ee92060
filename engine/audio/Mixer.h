// Sums one-shot voices into mono float output, each at its own volume and playback rate, turns
// the sum up by a master gain and through a look-ahead limiter, and keeps a record of what was
// asked to play so headless tests can check sounds. No streaming, no panning.
//
// The limiter: every sample's gain need (ceiling / |sample| above the ceiling, else 1) is held
// at its smallest over the look-ahead window and averaged over the same window, so the gain has
// come down smoothly, over LOOKAHEAD samples, by the time the loud sample leaves the delay line;
// it then recovers with a release of about RELEASE_SECONDS. The output never exceeds CEILING:
// overlapping sounds are turned down together rather than bent or clipped one sample at a time.
// The price is LOOKAHEAD samples (about 2.9 ms) of delay.
//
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
    float volume = 0;  // as asked, 0..1
    float rate = 1;    // the playback rate it got
    float gain = 1;    // the level factor it got on top of the volume
};

class Mixer {
public:
    static constexpr int MAX_VOICES = 32;
    // The record keeps this many recent plays, so a long session does not grow it without end.
    static constexpr size_t MAX_PLAYED = 1024;
    static constexpr float MIN_RATE = 0.25f, MAX_RATE = 4.0f, MAX_VOICE_GAIN = 4.0f;
    static constexpr float MAX_MASTER_GAIN = 16.0f;
    // The limiter's delay in samples, its ceiling (-1 dBFS) and its release.
    static constexpr int LOOKAHEAD = 128;
    static constexpr float CEILING = 0.891251f;
    static constexpr float RELEASE_SECONDS = 0.08f;

    Mixer();  // the record never reallocates in play

    // Starts the clip from its beginning; volume is clamped to 0..1, the voicing's rate to
    // MIN_RATE..MAX_RATE and its gain to 0..MAX_VOICE_GAIN. When every voice is busy the oldest
    // one gives way. A null or empty clip plays nothing and is not recorded; a clip at another
    // sample rate is refused with an error in the log (rates change pitch, they do not convert).
    void Play(std::shared_ptr<const AudioClip> clip, float volume, Voicing voicing = {});
    // Writes frameCount mono samples, LOOKAHEAD samples behind the voices. Never allocates;
    // finished voices fall silent here and their slots are reused by later plays.
    void Mix(float* out, int frameCount);
    // Paused: Mix writes silence and voices (and the limiter's delay line) hold their place.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    int ActiveVoices() const;

    // The factor on the sum of the voices ahead of the limiter; 1 by default, clamped to 0..MAX_MASTER_GAIN.
    void SetMasterGain(float gain);
    float MasterGain() const { return _masterGain; }
    // The limiter's gain on the last sample written (1: not limiting) and its smallest since
    // the last ResetLeastGain.
    float LimiterGain() const { return static_cast<float>(_gain); }
    float LeastLimiterGain() const { return static_cast<float>(_leastGain); }
    void ResetLeastGain() { _leastGain = _gain; }

    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    void SetLock(AudioLock* lock) { _lock = lock; }

private:
    struct Voice {
        // Released only on the main thread (in Play), so the audio thread never frees a clip.
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in the clip's samples; fractional when the rate is not 1
        float rate = 1;
        float level = 0;  // volume times the voicing's gain
        unsigned serial = 0;  // start order, to find the oldest
        bool active = false;
    };
    // The limiter's step for one summed sample: returns the sample LOOKAHEAD behind, limited.
    float Limit(float x);

    static constexpr int WINDOW = LOOKAHEAD + 1;
    static constexpr int RING = 256;  // a power of two above WINDOW
    static_assert(RING > WINDOW && (RING & (RING - 1)) == 0);

    std::array<Voice, MAX_VOICES> _voices;
    std::vector<PlayedSound> _played;
    AudioLock* _lock = nullptr;
    unsigned _serial = 0;
    bool _paused = false;
    float _masterGain = 1.0f;

    // Limiter state: the delay line of samples and of their gain needs, the window's smallest
    // need (a wedge of indices whose needs rise), the held needs' running sum, and the gain.
    std::array<float, RING> _delay{};
    std::array<float, RING> _need{};
    std::array<double, RING> _held{};
    std::array<unsigned, RING> _wedge{};
    unsigned _wedgeFront = 0, _wedgeBack = 0;  // [front, back) of _wedge, counted without wrap
    unsigned _at = 0;                          // samples through the limiter so far (wraps)
    double _heldSum = WINDOW;
    double _gain = 1.0, _leastGain = 1.0;
    double _release;
};

}  // namespace engine
