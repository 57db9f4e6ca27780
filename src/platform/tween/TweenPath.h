#pragma once
// TweenPath: a path through points, walked at an even speed by the path tween.
//
//   TweenPath path({{0, 0, 0}, {50, 80, 0}, {100, 0, 0}}, PathType::CatmullRom, 10);
//   Vector3 halfway = path.PointAt(0.5);   // half of the path's length from the start
//
// A Catmull-Rom path passes through every point with smooth turns (the first and last
// segments bend as if a point lay mirrored beyond each end); a linear path joins the points
// with straight lines. Each segment is measured with `resolution` steps, and PointAt maps a
// fraction of the whole length to the point at that distance along the path.
//
// Rules: progress outside 0..1 is clamped; one point (or all points equal) gives a path of
// length 0 that stays on its first point; no points gives the origin. A plain value type.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform::tween {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath(std::vector<engine::Vector3> points, PathType type, int resolution = 10);

    engine::Vector3 PointAt(double progress) const;
    double Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    const std::vector<engine::Vector3>& Points() const { return _points; }
    // The point at parameter t (0..1) of segment `segment` (between points segment and
    // segment + 1).
    engine::Vector3 SegmentPoint(std::size_t segment, double t) const;

private:
    std::vector<engine::Vector3> _points;
    PathType _type;
    int _resolution;
    std::vector<double> _lengths;  // distance from the start at each sample
};

}  // namespace platform::tween
