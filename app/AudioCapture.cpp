/*
 * Streams mixed audio to disk block by block while a loudness meter sees the same samples. Open
 * writes a header that claims no data, Pull appends each block and counts its samples, and Close
 * goes back to the start to fill in the real sizes. A failed write is remembered in a flag and
 * does not stop the run, so Close is where the caller learns of it.
 */
#include "AudioCapture.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/text/DecimalFormat.h"

namespace app {

namespace {

// Low byte first whatever the host's byte order, as RIFF needs: 0x01020304 becomes 04 03 02 01.
void Put32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* at, uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

// RIFF/WAVE, format 3 (IEEE float), one channel, 32 bits.
void Header(unsigned char (&h)[44], uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the data.
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 3);
    Put16(h + 22, 1);
    Put32(h + 24, engine::AUDIO_SAMPLE_RATE);
    Put32(h + 28, engine::AUDIO_SAMPLE_RATE * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 32);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

// One decimal, then the unit.
std::string Figure(double v, const char* unit) { return engine::FormatFixed(v, 1) + " " + unit; }

}  // namespace

AudioCapture::AudioCapture() : _meter(engine::AUDIO_SAMPLE_RATE) {}

AudioCapture::~AudioCapture() { Close(); }

bool AudioCapture::Open(const std::string& path, std::string& error) {
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
        error = "cannot write " + path;
        return false;
    }
    unsigned char h[44];
    Header(h, 0);
    _failed = std::fwrite(h, 1, sizeof h, _file) != sizeof h;
    return true;
}

void AudioCapture::Pull(engine::Mixer& mixer, int frames) {
    if (frames <= 0) return;
    _block.resize(static_cast<size_t>(frames));
    mixer.Mix(_block.data(), frames);
    _meter.Add(_block.data(), _block.size());
    if (_file && std::fwrite(_block.data(), sizeof(float), _block.size(), _file) != _block.size()) _failed = true;
    _written += _block.size();
}

bool AudioCapture::Close() {
    // A second call, such as the destructor's after an explicit Close, only repeats the result.
    if (!_file) return !_failed;
    unsigned char h[44];
    Header(h, static_cast<uint32_t>(_written * sizeof(float)));
    if (std::fseek(_file, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, _file) != sizeof h) _failed = true;
    if (std::fclose(_file) != 0) _failed = true;
    _file = nullptr;
    return !_failed;
}

std::string AudioCapture::Summary() const {
    const double seconds = static_cast<double>(_meter.Samples()) / engine::AUDIO_SAMPLE_RATE;
    // Silence has no level in decibels, so a peak of 0 gives minus infinity; a peak of 0.5 gives
    // about -6.0.
    const double peak = _meter.Peak() > 0 ? 20.0 * std::log10(static_cast<double>(_meter.Peak())) : -INFINITY;
    return "audio: " + Figure(seconds, "s") + ", peak " + Figure(peak, "dBFS") + ", " +
           std::to_string(_meter.Clipped()) + " clipped, integrated " + Figure(_meter.Integrated(), "LUFS") +
           ", momentary max " + Figure(_meter.MomentaryMax(), "LUFS") + ", short-term max " +
           Figure(_meter.ShortTermMax(), "LUFS");
}

}  // namespace app
