// A curve of keyframes (time, value, in and out tangents) evaluated by cubic Hermite
// interpolation between neighbouring keys and held at the end values outside its range.
// An infinite tangent makes a step (the left key's value holds until the next key). No wrap
// modes: looping belongs to the clip that plays the curve.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Recycler.h"

namespace engine {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes (value per second) arriving and leaving
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(const std::vector<Keyframe>& keys);
    explicit AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    // Keeps keys ordered by time; a key at an existing time replaces it.
    void AddKey(Keyframe key);
    void AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0}); }
    // Sets each key's tangents to the slope between its neighbours (flat at the ends).
    void SmoothTangents();

    float Evaluate(float t) const;
    const RecycledVector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    // From the first key to the last.
    float Length() const { return EndTime() - StartTime(); }
    // The lowest and highest value from the first key to the last, an overshoot between keys
    // included (found by sampling finely); both 0 for an empty curve.
    void ValueRange(float& lowest, float& highest) const;
    // The lowest value the curve takes from `from` to `to`, found exactly (each piece's turning
    // points), so that a dip between keys, however narrow, is never missed; 0 for an empty curve.
    float Lowest(float from, float to) const;

private:
    // Recycled: curves are copied into the routines and looks that play makes and drops.
    RecycledVector<Keyframe> _keys;
};

}  // namespace engine
