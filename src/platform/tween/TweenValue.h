#pragma once
// TweenValue<T>: how a value tween computes values of type T. Generic tweens
// (Tweens::To<T>) work for every T that has a TweenValue: double, std::int64_t, Vector2,
// Vector3 and Color here; any type with a + b, a - b and a * double by default. Another
// layer may specialise it for its own types.
//
//   Lerp(a, b, t)  a + (b - a) * t; t may leave 0..1 (overshooting eases, incremental loops)
//   Add(a, b)      relative end values
//   Round(v)       snapping to whole units
//
// Rules: pure functions, any thread.

#include <cmath>
#include <cstdint>

#include "platform/engine/Vector.h"

namespace platform::tween {

template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, double t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Round(const T& v) { return v; }
};

template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Round(double v) { return std::round(v); }
};

template <>
struct TweenValue<std::int64_t> {
    // Rounded to the nearest whole number; the start is kept exact for large amounts.
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, double t) {
        const double span = static_cast<double>(b) - static_cast<double>(a);
        return a + static_cast<std::int64_t>(std::llround(span * t));
    }
    static std::int64_t Add(std::int64_t a, std::int64_t b) { return a + b; }
    static std::int64_t Round(std::int64_t v) { return v; }
};

template <>
struct TweenValue<engine::Vector2> {
    using V = engine::Vector2;
    static V Lerp(V a, V b, double t) { return a + (b - a) * t; }
    static V Add(V a, V b) { return a + b; }
    static V Round(V v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValue<engine::Vector3> {
    using V = engine::Vector3;
    static V Lerp(V a, V b, double t) { return a + (b - a) * t; }
    static V Add(V a, V b) { return a + b; }
    static V Round(V v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenValue<engine::Color> {
    using C = engine::Color;
    static double Mix(double a, double b, double t) { return a + (b - a) * t; }
    static C Lerp(C a, C b, double t) {
        return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
    }
    static C Add(C a, C b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static C Round(C v) { return v; }
};

}  // namespace platform::tween
