#pragma once
// Easing curves (namespace foundation): each maps the fraction of elapsed time t (0 at the
// start, 1 at the end) to the fraction of the way covered. Layout code uses them where it
// places objects along a curve without the tween library (the card fan uses InSinEasing).
//
//   InSinEasing ease;
//   float y = EeasingExtensions::Calculate(ease, 0.0f, 120.0f, 0.5f);   // about 35.1
//   for (const IEasing* e : Easing::All()) { ... }                        // every curve
//
// Single-precision throughout; no clamping, so t outside 0..1 extrapolates the formulas.
// Rules: stateless; any thread.

#include <span>

namespace foundation {

struct EasingConstants {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float HalfPI = 1.570796f;
};

class IEasing {
public:
    virtual ~IEasing() = default;
    virtual float Calculate(float time) const = 0;
};

#define FOUNDATION_DECLARE_EASING(Name)             \
    class Name final : public IEasing {             \
    public:                                         \
        float Calculate(float time) const override; \
    };

FOUNDATION_DECLARE_EASING(LinearEasing)
FOUNDATION_DECLARE_EASING(InQuadEasing)
FOUNDATION_DECLARE_EASING(OutQuadEasing)
FOUNDATION_DECLARE_EASING(InOutQuadEasing)
FOUNDATION_DECLARE_EASING(InCubicEasing)
FOUNDATION_DECLARE_EASING(OutCubicEasing)
FOUNDATION_DECLARE_EASING(InOutCubicEasing)
FOUNDATION_DECLARE_EASING(InQuartEasing)
FOUNDATION_DECLARE_EASING(OutQuartEasing)
FOUNDATION_DECLARE_EASING(InOutQuartEasing)
FOUNDATION_DECLARE_EASING(InQuintEasing)
FOUNDATION_DECLARE_EASING(OutQuintEasing)
FOUNDATION_DECLARE_EASING(InOutQuintEasing)
FOUNDATION_DECLARE_EASING(InSinEasing)
FOUNDATION_DECLARE_EASING(OutSinEasing)
FOUNDATION_DECLARE_EASING(InOutSinEasing)
FOUNDATION_DECLARE_EASING(InCircEasing)
FOUNDATION_DECLARE_EASING(OutCircEasing)
FOUNDATION_DECLARE_EASING(InOutCircEasing)
FOUNDATION_DECLARE_EASING(InExpoEasing)
FOUNDATION_DECLARE_EASING(OutExpoEasing)
FOUNDATION_DECLARE_EASING(InOutExpoEasing)
FOUNDATION_DECLARE_EASING(InElasticEasing)
FOUNDATION_DECLARE_EASING(OutElasticEasing)
FOUNDATION_DECLARE_EASING(InOutElasticEasing)
FOUNDATION_DECLARE_EASING(InBackEasing)
FOUNDATION_DECLARE_EASING(OutBackEasing)
FOUNDATION_DECLARE_EASING(InOutBackEasing)
FOUNDATION_DECLARE_EASING(OutBounceEasing)
FOUNDATION_DECLARE_EASING(InOutBounceEasing)

#undef FOUNDATION_DECLARE_EASING

class InBounceEasing final : public IEasing {
public:
    float Calculate(float time) const override;
    // The bounce curve B shared by the three bounce easings.
    static float GetBounce(float time);
};

class Easing {
public:
    // One instance of every curve, ordered by class name.
    static std::span<const IEasing* const> All();
};

class EeasingExtensions {
public:
    // start + (target - start) * easing.Calculate(time).
    static float Calculate(const IEasing& easing, float start, float target, float time) {
        return start + (target - start) * easing.Calculate(time);
    }
};

}  // namespace foundation
