/*
 * Measures a list of points once and then finds places along it by distance. The constructor
 * samples each segment at equal parameter steps and stores the running chord length. PointAt looks
 * a distance up in that table and passes the segment and parameter it finds to SegmentPoint, which
 * does the geometry.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace platform::tween {

using engine::Vector3;

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type), _resolution(std::max(1, resolution)) {
    if (_points.size() < 2) {
        return;
    }
    const std::size_t segments = _points.size() - 1;
    _lengths.reserve(segments * static_cast<std::size_t>(_resolution) + 1);
    _lengths.push_back(0);
    Vector3 previous = _points.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int j = 1; j <= _resolution; ++j) {
            const Vector3 p = SegmentPoint(s, static_cast<double>(j) / _resolution);
            _lengths.push_back(_lengths.back() + (p - previous).Length());
            previous = p;
        }
    }
}

Vector3 TweenPath::SegmentPoint(std::size_t segment, double t) const {
    if (_points.empty()) {
        return {};
    }
    if (segment + 1 >= _points.size()) {
        return _points.back();
    }
    const Vector3& p1 = _points[segment];
    const Vector3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) {
        return p1 + (p2 - p1) * t;
    }
    // Mirrored neighbours stand in beyond the ends.
    const Vector3 p0 = segment > 0 ? _points[segment - 1] : p1 + (p1 - p2);
    const Vector3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 + (p2 - p1);
    const double t2 = t * t;
    const double t3 = t2 * t;
    // At t = 0 the sum is p1 and at t = 1 it is p2, so neighbouring segments meet exactly at the
    // shared point.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5;
}

Vector3 TweenPath::PointAt(double progress) const {
    if (_points.empty()) {
        return {};
    }
    const double total = Length();
    if (total <= 0) {
        return _points.front();
    }
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress >= 1) {
        return _points.back();
    }
    const double distance = progress * total;
    // The sample found is the last one at or below the distance, and as the distance is below the
    // total there is a next one to interpolate towards. With resolution 10, a hit halfway between
    // samples 13 and 14 gives segment 1 and t = (3 + 0.5) / 10 = 0.35.
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const std::size_t sample = static_cast<std::size_t>(it - _lengths.begin()) - 1;
    const double span = _lengths[sample + 1] - _lengths[sample];
    const double within = span > 0 ? (distance - _lengths[sample]) / span : 0;
    const auto resolution = static_cast<std::size_t>(_resolution);
    const std::size_t segment = sample / resolution;
    const double t = (static_cast<double>(sample % resolution) + within) / _resolution;
    return SegmentPoint(segment, t);
}

}  // namespace platform::tween
