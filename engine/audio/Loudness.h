// A loudness meter after ITU-R BS.1770-4 for one mono channel: K-weighting (a high shelf of
// about +4 dB above 1.5 kHz and a high-pass near 38 Hz, made for any sample rate the way
// libebur128 derives them), mean square over 400 ms blocks stepped by 100 ms, and the two gates
// of integrated loudness (absolute at -70 LUFS, relative 10 LU below the ungated mean). Also the
// largest momentary (400 ms) and short-term (3 s) loudness, the sample peak and the count of
// samples at or beyond full scale. Streams: feed it any number of samples, read it at any time.
// A mono signal counts once (channel weight 1), as one phone speaker plays it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// One biquad section, direct form I, in double precision.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of BS.1770's K-weighting at `sampleRate`.
void KWeightingFilters(double sampleRate, Biquad& shelf, Biquad& highPass);
// A second-order high-pass (the audio cookbook's; q 0.7071 is Butterworth), e.g. at 500 Hz as
// the stand-in for a phone's small speaker.
Biquad HighPass(double cutoff, double q, double sampleRate);

class LoudnessMeter {
public:
    explicit LoudnessMeter(int sampleRate);

    void Add(const float* samples, size_t count);

    // LUFS; -infinity when nothing passes the gates (silence, or less than one 400 ms block).
    double Integrated() const;
    double MomentaryMax() const;
    double ShortTermMax() const;
    // Largest |sample| (linear) and how many samples reached 1.0 or beyond.
    float Peak() const { return _peak; }
    size_t Clipped() const { return _clipped; }
    size_t Samples() const { return _samples; }

private:
    // Mean square of each whole block of `subBlocks` consecutive 100 ms parts, in order.
    std::vector<double> Blocks(size_t subBlocks) const;

    Biquad _shelf, _highPass;
    size_t _partLength;       // samples in 100 ms
    double _partSum = 0;      // K-weighted square sum of the part being filled
    size_t _partFilled = 0;
    std::vector<double> _parts;  // square sums of the finished 100 ms parts
    float _peak = 0;
    size_t _clipped = 0;
    size_t _samples = 0;
};

// Loudness of a mean square, as BS.1770 writes it: -0.691 + 10 log10(z).
double LoudnessOf(double meanSquare);

}  // namespace engine
