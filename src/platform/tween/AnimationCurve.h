#pragma once
// AnimationCurve: a keyframed curve. Each key has a time, a value and the slopes with which
// the curve enters (inTangent) and leaves (outTangent) it; between two keys the curve is the
// cubic Hermite spline of their values and slopes.
//
//   AnimationCurve curve({{0, 0, 0, 2}, {1, 1, 0, 0}});   // leaves 0 steeply, lands flat
//   double v = curve.Evaluate(0.25);
//   tween.SetEase(curve);                                  // or drive a tween's progress
//
// Rules:
// - Keys are kept sorted by time; a key added at the time of an existing one replaces it.
// - Before the first key the curve holds the first value, after the last key the last value.
// - An infinite tangent on either side of a span makes the span a step (holds the left value).
// - No keys: 0. One key: its value.
// - A plain value type; any thread.

#include <vector>

namespace platform::tween {

struct Keyframe {
    double time = 0;
    double value = 0;
    double inTangent = 0;
    double outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(double t0, double v0, double t1, double v1);
    // An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(double t0, double v0, double t1, double v1);

    // Index of the key in the sorted list.
    std::size_t AddKey(Keyframe key);
    void RemoveKey(std::size_t index);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t Length() const { return _keys.size(); }

    double Evaluate(double time) const;
    // Time of the first and the last key (0 without keys).
    double StartTime() const;
    double EndTime() const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace platform::tween
