// A named sound: mono float PCM, normally at 44100 Hz. Plain data, shared read-only between
// the game and the mixer. Does not decode files: clips are synthesised or built in code.
#pragma once

#include <string>
#include <vector>

namespace engine {

constexpr int AUDIO_SAMPLE_RATE = 44100;

struct AudioClip {
    std::string name;
    std::vector<float> samples;
    int sampleRate = AUDIO_SAMPLE_RATE;

    // Seconds of sound.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace engine
