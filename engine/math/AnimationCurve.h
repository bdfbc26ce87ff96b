// AnimationCurve: a curve of keys (time, value, in and out tangents) evaluated piecewise as
// cubic Hermite segments, held at the first and last key's value outside them. Editor-set
// curves of components (envelopes, speed profiles) use it. Depends on nothing.
#pragma once

#include <initializer_list>
#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time (a later key with the same time wins).
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // The curve's value at `time`: 0 without keys; the first key's value before it and the
    // last key's after it; otherwise the Hermite segment between the two keys around it
    // (the left key's out tangent, the right key's in tangent).
    float Evaluate(float time) const;

    // Inserts a key, or replaces the one at the same time; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> keys_;
};
