// The mixer's output of a headless run, written as it is made: a mono 32-bit float WAV file at
// the mixer's rate, and a loudness meter over the same samples for the summary line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"

namespace engine {
class Mixer;
}

namespace app {

class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    bool Open(const std::string& path, std::string& error);
    // Mixes `frames` samples from the mixer into the file and the meter.
    void Pull(engine::Mixer& mixer, int frames);
    // Completes the file's header and closes it; false when a write failed.
    bool Close();
    const engine::LoudnessMeter& Meter() const { return _meter; }
    // "audio: 93.1 s, peak -1.0 dBFS, 0 clipped, integrated -16.4 LUFS, ..."
    std::string Summary() const;

private:
    std::FILE* _file = nullptr;
    std::vector<float> _block;
    engine::LoudnessMeter _meter;
    size_t _written = 0;
    bool _failed = false;
};

}  // namespace app
