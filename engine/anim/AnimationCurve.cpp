#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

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
        _keys.insert(it, key);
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

}  // namespace engine
