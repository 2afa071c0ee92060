#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InsertAt.h"

namespace engine {

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time)
        *it = key;
    else
        InsertAt(_keys, static_cast<size_t>(it - _keys.begin()), key);
}

void AnimationCurve::SmoothTangents() {
    const size_t n = _keys.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            const Keyframe &a = _keys[i - 1], &b = _keys[i + 1];
            slope = (b.value - a.value) / (b.time - a.time);
        }
        _keys[i].inTangent = _keys[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0.0f;
    if (!(t > _keys.front().time)) return _keys.front().value;  // NaN lands here too
    if (t >= _keys.back().time) return _keys.back().value;
    const auto hi = std::upper_bound(_keys.begin(), _keys.end(), t,
                                     [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    const float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::ValueRange(float& lowest, float& highest) const {
    lowest = highest = 0.0f;
    if (_keys.empty()) return;
    lowest = highest = _keys.front().value;
    for (const Keyframe& k : _keys) {
        lowest = std::min(lowest, k.value);
        highest = std::max(highest, k.value);
    }
    constexpr int SAMPLES = 256;
    for (int i = 0; i <= SAMPLES; ++i) {
        const float v = Evaluate(StartTime() + Length() * static_cast<float>(i) / SAMPLES);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
}

float AnimationCurve::Lowest(float from, float to) const {
    if (_keys.empty()) return 0.0f;
    float lowest = std::min(Evaluate(from), Evaluate(to));
    for (size_t i = 0; i + 1 < _keys.size(); ++i) {
        const Keyframe &a = _keys[i], &b = _keys[i + 1];
        if (b.time < from || a.time > to) continue;
        if (a.time >= from) lowest = std::min(lowest, a.value);
        // The piece a + s·(...) as c3·s³ + c2·s² + c1·s + c0 over s from 0 to 1; it turns where
        // 3·c3·s² + 2·c2·s + c1 is 0.
        const double dt = static_cast<double>(b.time) - a.time;
        const double m0 = dt * a.outTangent, m1 = dt * b.inTangent;
        const double c3 = 2.0 * a.value + m0 - 2.0 * b.value + m1;
        const double c2 = -3.0 * a.value - 2.0 * m0 + 3.0 * b.value - m1;
        const double c1 = m0;
        double roots[2];
        int count = 0;
        const double qa = 3.0 * c3, qb = 2.0 * c2;
        if (std::fabs(qa) < 1e-12) {
            if (std::fabs(qb) > 1e-12) roots[count++] = -c1 / qb;
        } else if (const double d = qb * qb - 4.0 * qa * c1; d >= 0.0) {
            roots[count++] = (-qb - std::sqrt(d)) / (2.0 * qa);
            roots[count++] = (-qb + std::sqrt(d)) / (2.0 * qa);
        }
        for (int r = 0; r < count; ++r) {
            if (!(roots[r] > 0.0 && roots[r] < 1.0)) continue;
            const float t = static_cast<float>(a.time + roots[r] * dt);
            if (t >= from && t <= to) lowest = std::min(lowest, Evaluate(t));
        }
    }
    return lowest;
}

}  // namespace engine
