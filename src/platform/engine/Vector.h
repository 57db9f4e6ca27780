/*
 * Plain aggregates of doubles, passed by value, with vector arithmetic done per component.
 * Equality is exact, so values that differ only by rounding compare unequal.
 */
#pragma once
// Small value types for positions, sizes and colours.

#include <cmath>

namespace platform::engine {

struct Vector2 {
    double x = 0;
    double y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, double s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
    // hypot avoids overflow in the intermediate squares; (3, 4) gives 5.
    double Length() const { return std::hypot(x, y); }
};

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    // Squares the components directly, so very large ones can overflow to infinity where Vector2's
    // hypot would not; (2, 3, 6) gives 7.
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Each channel starts at 1, unlike the vectors, which start at 0.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend bool operator==(Color a, Color b) = default;
};

}  // namespace platform::engine
