/*
 * Computes absolute values, extremes, clamping and axis operations on small vectors. The in-place
 * Abs overloads also do the work for GetAbs, CheckAxis runs ahead of the switches in ZeroAxis and
 * RemoveAxis, and GetDirectionAsVector3 translates the index found by GetDirectionAsInt.
 */
#include "foundation/extensions/Vectors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace foundation::ExtensionMethods {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

// The argument name goes into the message, so the caller can tell which parameter was out of
// range.
void CheckAxis(int axis, const char* argument) {
    if (axis < 0 || axis > 2) {
        throw std::out_of_range(std::string("Axis must be 0(x), 1(y) or 2(z) (Parameter '") +
                                argument + "')");
    }
}

}  // namespace

Vector2& Abs(Vector2& vector) {
    vector = {std::abs(vector.x), std::abs(vector.y)};
    return vector;
}

Vector3& Abs(Vector3& vector) {
    vector = {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
    return vector;
}

// The parameter is already a copy, so changing it in place leaves the caller's vector untouched.
Vector2 GetAbs(Vector2 vector) {
    return Abs(vector);
}

Vector3 GetAbs(Vector3 vector) {
    return Abs(vector);
}

double GetSmallestValue(Vector2 vector) {
    return std::min(vector.x, vector.y);
}

double GetSmallestValue(Vector3 vector) {
    return std::min({vector.x, vector.y, vector.z});
}

double GetLargestValue(Vector2 vector) {
    return std::max(vector.x, vector.y);
}

double GetLargestValue(Vector3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

void Clamp01(Vector2& vector) {
    vector = {std::clamp(vector.x, 0.0, 1.0), std::clamp(vector.y, 0.0, 1.0)};
}

Vector3 ZeroAxis(Vector3 vector, int axisToZero) {
    CheckAxis(axisToZero, "axisToZero");
    switch (axisToZero) {
        case 0:
            vector.x = 0;
            break;
        case 1:
            vector.y = 0;
            break;
        // CheckAxis has ruled out other values, so default means axis 2.
        default:
            vector.z = 0;
            break;
    }
    return vector;
}

Vector2 RemoveAxis(Vector3 vector, int axisToDiscard) {
    CheckAxis(axisToDiscard, "axisToDiscard");
    switch (axisToDiscard) {
        case 0:
            return {vector.y, vector.z};
        case 1:
            return {vector.x, vector.z};
        default:
            return {vector.x, vector.y};
    }
}

int GetDirectionAsInt(Vector3 vector) {
    const double x = std::abs(vector.x);
    const double y = std::abs(vector.y);
    // The strict comparison makes z lose ties: (1, 2, 2) compares 2 > 2 and goes on to y.
    if (std::abs(vector.z) > std::max(x, y)) {
        return 2;
    }
    if (y > x) {
        return 1;
    }
    // No component exceeds |x| here, so x being 0 means the zero vector. (-3, 3, 1) gives 0.
    return vector.x != 0 ? 0 : -1;
}

Vector3 GetDirectionAsVector3(Vector3 vector) {
    switch (GetDirectionAsInt(vector)) {
        case 0:
            return {1, 0, 0};
        case 1:
            return {0, 1, 0};
        case 2:
            return {0, 0, 1};
        // Reached for -1, the zero vector.
        default:
            return {0, 0, 0};
    }
}

}  // namespace foundation::ExtensionMethods
