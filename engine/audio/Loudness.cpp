/*
 * Runs each sample through two filters in series, adds up the squares over parts of a tenth of a
 * second and keeps one sum per part. Each loudness reading is worked out afresh from the finished
 * parts, by sliding a window of 4 or 30 of them along, so reading never disturbs the stream.
 * Samples in an unfinished part already count towards peak, clipped and total, but not yet towards
 * loudness.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr double PI_D = 3.14159265358979323846;
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
}  // namespace

double LoudnessOf(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

void KWeightingFilters(double sampleRate, Biquad& shelf, Biquad& highPass) {
    // Stage 1, the head's high shelf.
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        // The tangent makes up for the frequency warping of the bilinear transform, so the corner
        // stays at f0 whatever the sample rate, as long as that is above twice f0.
        const double k = std::tan(PI_D * f0 / sampleRate);
        // About 1.585, the gain the shelf reaches at the top of the band; at zero frequency its
        // gain is 1.
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf = {};
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    // Stage 2, the RLB high-pass.
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(PI_D * f0 / sampleRate);
        const double a0 = 1.0 + k / q + k * k;
        highPass = {};
        highPass.b0 = 1.0;
        highPass.b1 = -2.0;
        highPass.b2 = 1.0;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
}

Biquad HighPass(double cutoff, double q, double sampleRate) {
    const double w = 2.0 * PI_D * cutoff / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = (1.0 + c) / 2.0 / a0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

// A part is 4410 samples at 44100 Hz; it is at least one, since a part of length zero would never
// count as full.
LoudnessMeter::LoudnessMeter(int sampleRate)
    : _partLength(static_cast<size_t>(std::max(1, sampleRate / 10))) {
    KWeightingFilters(static_cast<double>(sampleRate), _shelf, _highPass);
}

void LoudnessMeter::Add(const float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float s = samples[i];
        const float m = std::fabs(s);
        _peak = std::max(_peak, m);
        if (m >= 1.0f) ++_clipped;
        const double k = _highPass.Process(_shelf.Process(static_cast<double>(s)));
        _partSum += k * k;
        if (++_partFilled == _partLength) {
            _parts.push_back(_partSum);
            _partSum = 0;
            _partFilled = 0;
        }
    }
    _samples += count;
}

// Neighbouring blocks overlap in all but one part: 5 parts with subBlocks 4 give two blocks, parts
// 0 to 3 and parts 1 to 4.
std::vector<double> LoudnessMeter::Blocks(size_t subBlocks) const {
    std::vector<double> blocks;
    if (_parts.size() < subBlocks) return blocks;
    const double length = static_cast<double>(subBlocks * _partLength);
    double sum = 0;
    for (size_t i = 0; i < subBlocks; ++i) sum += _parts[i];
    blocks.push_back(sum / length);
    for (size_t i = subBlocks; i < _parts.size(); ++i) {
        sum += _parts[i] - _parts[i - subBlocks];
        // After loud parts give way to silence, rounding in the running sum can leave it just
        // below zero.
        blocks.push_back(std::max(0.0, sum) / length);
    }
    return blocks;
}

double LoudnessMeter::Integrated() const {
    const std::vector<double> blocks = Blocks(4);
    // LoudnessOf turned round, so that blocks are compared as mean squares without a logarithm for
    // each.
    const double absolute = std::pow(10.0, (ABSOLUTE_GATE + 0.691) / 10.0);
    double sum = 0;
    size_t n = 0;
    for (const double z : blocks)
        if (z > absolute) sum += z, ++n;
    if (n == 0) return -std::numeric_limits<double>::infinity();
    // The two 0.691 terms cancel, leaving a tenth of the mean: blocks of 0.1 and 0.001 average
    // 0.0505, the gate is 0.00505, and only the 0.1 block is kept.
    const double relative = std::pow(10.0, (LoudnessOf(sum / static_cast<double>(n)) + RELATIVE_GATE + 0.691) / 10.0);
    double kept = 0;
    size_t m = 0;
    for (const double z : blocks)
        if (z > absolute && z > relative) kept += z, ++m;
    return m ? LoudnessOf(kept / static_cast<double>(m)) : -std::numeric_limits<double>::infinity();
}

double LoudnessMeter::MomentaryMax() const {
    const std::vector<double> blocks = Blocks(4);
    const double most = blocks.empty() ? 0.0 : *std::max_element(blocks.begin(), blocks.end());
    return LoudnessOf(most);
}

double LoudnessMeter::ShortTermMax() const {
    const std::vector<double> blocks = Blocks(30);
    const double most = blocks.empty() ? 0.0 : *std::max_element(blocks.begin(), blocks.end());
    return LoudnessOf(most);
}

}  // namespace engine
