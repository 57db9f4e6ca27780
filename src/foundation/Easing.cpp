/*
 * Computes the easing curves as closed formulas and offers one shared instance of each through a
 * list. The In forms start slowly, the Out forms mirror them as 1 - In(1 - t), and the InOut forms
 * squeeze the In form into the first half and the Out form into the second, meeting at 0.5. The
 * bounce classes all go through one static function; the others stand alone. No curve keeps state,
 * so calls may come in any order.
 */
#include "foundation/Easing.h"

#include <array>
#include <cmath>

namespace foundation {
namespace {

constexpr float kPi = EasingConstants::PI;
constexpr float kHalfPi = EasingConstants::HalfPI;
// The elastic curves' fixed angular frequency, 13 pi / 2.
constexpr float kElastic = 13.0f * kPi / 2.0f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

}  // namespace

float LinearEasing::Calculate(float t) const {
    return t;
}

float InQuadEasing::Calculate(float t) const {
    return t * t;
}

float OutQuadEasing::Calculate(float t) const {
    return (2.0f - t) * t;
}

// Both halves give 0.5 at t = 0.5: 2 * 0.25 on the left, (4 - 1) * 0.5 - 1 on the right.
float InOutQuadEasing::Calculate(float t) const {
    return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
}

float InCubicEasing::Calculate(float t) const {
    return t * t * t;
}

float OutCubicEasing::Calculate(float t) const {
    const float f = t - 1.0f;
    return f * f * f + 1.0f;
}

float InOutCubicEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return 4.0f * t * t * t;
    }
    // Equals 4 * (t - 1)^3 + 1, the mirrored first half: t = 0.75 gives a = -0.5 and -0.25 * 0.25
    // + 1 = 0.9375.
    const float a = 2.0f * t - 2.0f;
    return (t - 1.0f) * a * a + 1.0f;
}

float InQuartEasing::Calculate(float t) const {
    return t * t * t * t;
}

float OutQuartEasing::Calculate(float t) const {
    const float f = t - 1.0f;
    return 1.0f - f * f * f * f;
}

float InOutQuartEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return 8.0f * t * t * t * t;
    }
    // f runs from -0.5 to 0, and the even power drops its sign, so the term is subtracted from 1;
    // the odd-power quintic adds it instead.
    const float f = t - 1.0f;
    return 1.0f - 8.0f * f * f * f * f;
}

float InQuintEasing::Calculate(float t) const {
    return t * t * t * t * t;
}

float OutQuintEasing::Calculate(float t) const {
    const float f = t - 1.0f;
    return f * f * f * f * f + 1.0f;
}

float InOutQuintEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return 16.0f * t * t * t * t * t;
    }
    const float f = t - 1.0f;
    return 16.0f * f * f * f * f * f + 1.0f;
}

float InSinEasing::Calculate(float t) const {
    return std::sin(t * kHalfPi - kHalfPi) + 1.0f;
}

float OutSinEasing::Calculate(float t) const {
    return std::sin(t * kHalfPi);
}

float InOutSinEasing::Calculate(float t) const {
    return (std::sin(t * kPi - kHalfPi) + 1.0f) * 0.5f;
}

// A quarter circle. Beyond t = 1 the root's argument turns negative and the result is NaN, so
// callers must keep t in range.
float InCircEasing::Calculate(float t) const {
    return 1.0f - std::sqrt(1.0f - t * t);
}

float OutCircEasing::Calculate(float t) const {
    return std::sqrt((2.0f - t) * t);
}

float InOutCircEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    }
    // The product under the root runs from 0 at t = 0.5 to 1 at t = 1, taking the result from 0.5
    // to 1.
    return (std::sqrt(-(2.0f * t - 3.0f) * (2.0f * t - 1.0f)) + 1.0f) * 0.5f;
}

// The power never reaches zero: at t = 0 it would still give 2^-10, about 0.001, so the start is
// set exactly.
float InExpoEasing::Calculate(float t) const {
    return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f));
}

float OutExpoEasing::Calculate(float t) const {
    return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t);
}

// Both ends are returned exactly because the halves would miss them by about 0.0005.
float InOutExpoEasing::Calculate(float t) const {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    if (t < 0.5f) {
        return 0.5f * Pow2(20.0f * t - 10.0f);
    }
    return 1.0f - 0.5f * Pow2(10.0f - 20.0f * t);
}

// A sine swinging inside a growing exponential. At t = 1 the angle is 13 pi / 2, whose sine is 1,
// so the curve ends at 1; on the way it also dips below 0.
float InElasticEasing::Calculate(float t) const {
    return std::sin(kElastic * t) * Pow2(10.0f * (t - 1.0f));
}

float OutElasticEasing::Calculate(float t) const {
    return std::sin(-kElastic * (t + 1.0f)) * Pow2(-10.0f * t) + 1.0f;
}

float InOutElasticEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return 0.5f * std::sin(kElastic * 2.0f * t) * Pow2(10.0f * (2.0f * t - 1.0f));
    }
    // At t = 0.5 the sine is -1 and the power 1, giving (-1 + 2) * 0.5 = 0.5, where the first half
    // ends.
    return (std::sin(-kElastic * 2.0f * t) * Pow2(-10.0f * (2.0f * t - 1.0f)) + 2.0f) * 0.5f;
}

// Dips below 0 before rising: t = 0.5 gives 0.125 - 0.5 = -0.375. Code that uses the result must
// accept values outside 0..1.
float InBackEasing::Calculate(float t) const {
    return t * t * t - t * std::sin(t * kPi);
}

float OutBackEasing::Calculate(float t) const {
    const float f = 1.0f - t;
    return f * std::sin(f * kPi) - f * f * f + 1.0f;
}

float InOutBackEasing::Calculate(float t) const {
    if (t < 0.5f) {
        const float f = 2.0f * t;
        return (f * f * f - f * std::sin(f * kPi)) * 0.5f;
    }
    // f falls from 1 to 0 over this half, so the curve overshoots 1 before settling: t = 0.75
    // gives f = 0.5 and 0.6875 + 0.5 = 1.1875.
    const float f = 2.0f - 2.0f * t;
    return (f * std::sin(f * kPi) - f * f * f + 1.0f) * 0.5f + 0.5f;
}

// Four parabolas that touch 1 at each joint, so the curve has no jumps. The first rises from 0;
// the later ones dip to 0.7 (at t = 6/11), then to about 0.91 and 0.97. The coefficients and
// limits belong together: changing one breaks a joint.
float InBounceEasing::GetBounce(float t) {
    if (t < 4.0f / 11.0f) {
        return 121.0f / 16.0f * t * t;
    }
    if (t < 8.0f / 11.0f) {
        return 363.0f / 40.0f * t * t - 99.0f / 10.0f * t + 17.0f / 5.0f;
    }
    if (t < 9.0f / 10.0f) {
        return 4356.0f / 361.0f * t * t - 35442.0f / 1805.0f * t + 16061.0f / 1805.0f;
    }
    return 54.0f / 5.0f * t * t - 513.0f / 25.0f * t + 268.0f / 25.0f;
}

float OutBounceEasing::Calculate(float t) const {
    return InBounceEasing::GetBounce(t);
}

float InBounceEasing::Calculate(float t) const {
    return 1.0f - GetBounce(1.0f - t);
}

float InOutBounceEasing::Calculate(float t) const {
    if (t < 0.5f) {
        return (1.0f - InBounceEasing::GetBounce(1.0f - 2.0f * t)) * 0.5f;
    }
    return InBounceEasing::GetBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

// The instances are function statics, built on the first call and kept until the program ends, so
// the returned pointers stay valid and must not be deleted. A new curve needs an instance, an
// entry at its alphabetical place and a larger array size; a size too large would leave null
// pointers at the end.
std::span<const IEasing* const> Easing::All() {
    static const InBackEasing inBack;
    static const InBounceEasing inBounce;
    static const InCircEasing inCirc;
    static const InCubicEasing inCubic;
    static const InElasticEasing inElastic;
    static const InExpoEasing inExpo;
    static const InOutBackEasing inOutBack;
    static const InOutBounceEasing inOutBounce;
    static const InOutCircEasing inOutCirc;
    static const InOutCubicEasing inOutCubic;
    static const InOutElasticEasing inOutElastic;
    static const InOutExpoEasing inOutExpo;
    static const InOutQuadEasing inOutQuad;
    static const InOutQuartEasing inOutQuart;
    static const InOutQuintEasing inOutQuint;
    static const InOutSinEasing inOutSin;
    static const InQuadEasing inQuad;
    static const InQuartEasing inQuart;
    static const InQuintEasing inQuint;
    static const InSinEasing inSin;
    static const LinearEasing linear;
    static const OutBackEasing outBack;
    static const OutBounceEasing outBounce;
    static const OutCircEasing outCirc;
    static const OutCubicEasing outCubic;
    static const OutElasticEasing outElastic;
    static const OutExpoEasing outExpo;
    static const OutQuadEasing outQuad;
    static const OutQuartEasing outQuart;
    static const OutQuintEasing outQuint;
    static const OutSinEasing outSin;
    static const std::array<const IEasing*, 31> all{
        &inBack,      &inBounce,  &inCirc,     &inCubic,      &inElastic,  &inExpo,    &inOutBack,
        &inOutBounce, &inOutCirc, &inOutCubic, &inOutElastic, &inOutExpo,  &inOutQuad, &inOutQuart,
        &inOutQuint,  &inOutSin,  &inQuad,     &inQuart,      &inQuint,    &inSin,     &linear,
        &outBack,     &outBounce, &outCirc,    &outCubic,     &outElastic, &outExpo,   &outQuad,
        &outQuart,    &outQuint,  &outSin};
    return all;
}

}  // namespace foundation
