#pragma once
// The paths a flying particle follows (namespace ui): up to four control points per channel
// (position, scale, Euler rotation in degrees, opacity) and how many of them count.
//
//   ParticleData data;
//   data.interpolatePosition = InterpolationType::Quadratic;   // a -> c through b
//   data.positionData = {{0, 0, 0}, {0, 300, 0}, {200, -400, 0}, {}};
//   Vector3 p = Interpolate(data.interpolatePosition, data.positionData, 0.5);
//
// Curves are evaluated by repeated linear interpolation (de Casteljau): Lerp a to b,
// Quadratic through a, b, c, Cubic through a, b, c, d. None leaves the channel alone (the
// caller keeps its value). The callers clamp t where a channel needs it.
//
// Rules: plain value types; any thread.

#include "platform/engine/Vector.h"

namespace ui {

enum class InterpolationType { None = 0, Lerp = 1, Quadratic = 2, Cubic = 3 };

struct Vector3Interpolation {
    platform::engine::Vector3 a;
    platform::engine::Vector3 b;
    platform::engine::Vector3 c;
    platform::engine::Vector3 d;
};

struct FloatInterpolation {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

struct ParticleData {
    InterpolationType interpolatePosition = InterpolationType::None;
    Vector3Interpolation positionData;
    InterpolationType interpolateScale = InterpolationType::None;
    Vector3Interpolation scaleData;
    InterpolationType interpolateRotation = InterpolationType::None;
    Vector3Interpolation rotationData;
    InterpolationType interpolateOpacity = InterpolationType::None;
    FloatInterpolation opacityData;
};

template <class T>
T Lerp(const T& a, const T& b, double t) {
    return a + (b - a) * t;
}
template <class T>
T Quadratic(const T& a, const T& b, const T& c, double t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}
template <class T>
T Cubic(const T& a, const T& b, const T& c, const T& d, double t) {
    return Lerp(Quadratic(a, b, c, t), Quadratic(b, c, d, t), t);
}

// The channel's value at t; `current` for None.
template <class T, class Points>
T Interpolate(InterpolationType type, const Points& p, double t, const T& current) {
    switch (type) {
        case InterpolationType::Lerp:
            return Lerp<T>(p.a, p.b, t);
        case InterpolationType::Quadratic:
            return Quadratic<T>(p.a, p.b, p.c, t);
        case InterpolationType::Cubic:
            return Cubic<T>(p.a, p.b, p.c, p.d, t);
        case InterpolationType::None:
            break;
    }
    return current;
}

}  // namespace ui
