#pragma once
// Vector helpers (namespace foundation::ExtensionMethods) on the engine's 2-D and 3-D
// vectors: absolute values, extreme components, clamping, dropping an axis and the dominant
// axis of a direction.
//
//   ExtensionMethods::GetAbs(Vector3{-1, 2, -3});            // (1, 2, 3)
//   ExtensionMethods::RemoveAxis(Vector3{1, 2, 3}, 1);       // (1, 3)
//   ExtensionMethods::GetDirectionAsInt(Vector3{1, 2, 2});   // 1: y wins the tie with z
//
// Axes are 0 (x), 1 (y) and 2 (z). ZeroAxis and RemoveAxis throw std::out_of_range for any
// other axis, naming the argument.
//
// Rules: stateless; any thread.

#include "platform/engine/Vector.h"

namespace foundation::ExtensionMethods {

// --- Absolute values
// Replaces each component with its absolute value; returns the vector.
platform::engine::Vector2& Abs(platform::engine::Vector2& vector);
platform::engine::Vector3& Abs(platform::engine::Vector3& vector);
platform::engine::Vector2 GetAbs(platform::engine::Vector2 vector);
platform::engine::Vector3 GetAbs(platform::engine::Vector3 vector);

// --- Extreme components
double GetSmallestValue(platform::engine::Vector2 vector);
double GetSmallestValue(platform::engine::Vector3 vector);
double GetLargestValue(platform::engine::Vector2 vector);
double GetLargestValue(platform::engine::Vector3 vector);

// Clamps each component to 0..1 in place.
void Clamp01(platform::engine::Vector2& vector);

// --- Axes
// The vector with component axisToZero set to 0.
platform::engine::Vector3 ZeroAxis(platform::engine::Vector3 vector, int axisToZero);
// The two other components, in the order x, y, z.
platform::engine::Vector2 RemoveAxis(platform::engine::Vector3 vector, int axisToDiscard);

// The dominant axis: 2 when |z| exceeds both |x| and |y|, else 1 when |y| exceeds |x|, else
// 0 when x is not 0, else -1 (the zero vector). Ties go to x before y, and to x or y
// before z.
int GetDirectionAsInt(platform::engine::Vector3 vector);
// The unit vector of the dominant axis without its sign; (0, 0, 0) for the zero vector.
platform::engine::Vector3 GetDirectionAsVector3(platform::engine::Vector3 vector);

}  // namespace foundation::ExtensionMethods
