/*
 * Keeps keyframes in one vector sorted by time and evaluates the spline through them. The
 * constructor, and through it both factories, feeds keys one at a time to AddKey, which keeps
 * times sorted and unique. Evaluate depends on both: its binary search needs the order, and its
 * division by the span needs distinct times.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(double t0, double v0, double t1, double v1) {
    // Linear(0, 0, 2, 6) gives slope 3. With equal times the slope is 0 and the second key
    // replaces the first, leaving a constant v1.
    const double slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(double t0, double v0, double t1, double v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, double t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = _keys.insert(it, key);
    }
    return static_cast<std::size_t>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index < _keys.size()) {
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

double AnimationCurve::StartTime() const {
    return _keys.empty() ? 0 : _keys.front().time;
}

double AnimationCurve::EndTime() const {
    return _keys.empty() ? 0 : _keys.back().time;
}

double AnimationCurve::Evaluate(double time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The early returns above leave time strictly inside the key range, so both neighbours exist.
    // A time equal to an inner key makes that key k0.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](double t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    // An infinite tangent would turn the sum below into infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    const double span = k1.time - k0.time;
    const double s = (time - k0.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1;
    const double h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2;
    const double h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span rescales them to s. Keys {0, 0, 0, 2} and {1,
    // 1, 0, 0} at 0.25 give 0.140625 * 2 + 0.15625 = 0.4375.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace platform::tween
