// A named sound: mono float PCM, normally at 44100 Hz. Plain data, shared read-only between
// the game and the mixer. Does not decode files: clips are synthesised or built in code.
// A clip may be made lazily: its samples are synthesised on first use, on the main thread
// (the mixer only ever sees clips that Play has already touched there).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr int AUDIO_SAMPLE_RATE = 44100;

// How one play of a clip departs from the clip as made: its playback rate (pitch and length
// together; 2 is an octave up at half the length) and a level factor on top of its volume, for a
// small variety between repeated plays. The default plays the clip as it is.
struct Voicing {
    float rate = 1.0f;
    float gain = 1.0f;
};

struct AudioClip {
    std::string name;
    // Read through Samples() unless the clip is known to be made already (the mixer's voices).
    mutable std::vector<float> samples;
    int sampleRate = AUDIO_SAMPLE_RATE;
    // When set, makes `samples` on first use and is then dropped.
    mutable std::vector<float> (*make)() = nullptr;

    const std::vector<float>& Samples() const {
        if (make) {
            samples = make();
            make = nullptr;
        }
        return samples;
    }
    // Seconds of sound.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(Samples().size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace engine
