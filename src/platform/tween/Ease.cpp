/*
 * Maps an elapsed fraction to an eased one with a formula per Ease value, and converts between
 * Ease values and their names. EvaluateEase clamps t and settles the parameter defaults, then its
 * switch picks the formula, using the helpers for the power, elastic and bounce families. The name
 * functions treat the numeric value of an Ease as an index into kNames. No state is kept between
 * calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDefaultElasticPeriod = 0.3;
constexpr double kDefaultInOutElasticPeriod = 0.45;
constexpr int kDefaultFlashes = 3;

double InPower(double t, int n) {
    return std::pow(t, n);
}
double OutPower(double t, int n) {
    return 1 - std::pow(1 - t, n);
}
double InOutPower(double t, int n) {
    // The halves meet at 0.5 with the same slope. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and
    // t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own low point. Because n = d * d,
// neighbouring arcs meet at exactly 1: at t = 1 / d the first gives 1 and the second gives 0.25 +
// 0.75. Changing one constant alone breaks these joins.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A decaying sine: the amplitude starts at `amplitude` (never below 1, so the curve still
// meets its ends) and the phase shift makes the wave pass through the end value.
struct Elastic {
    double amplitude;
    double period;
    double shift;

    Elastic(double a, double p) : amplitude(std::max(1.0, a)), period(p) {
        // Makes amplitude * Wave(0) equal -1, which is what brings the elastic formulas to their
        // end value. Amplitude 1 and period 0.3 give a shift of 0.075, a quarter period. An
        // amplitude below 1 would put asin outside its domain.
        shift = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    double Wave(double u) const { return std::sin((u - shift) * (2 * kPi) / period); }
};

// Reaches 1 at t = 1, but at t = 0 the factor 2^-10 still leaves a small remainder, so
// EvaluateEase answers both ends itself. OutElastic has the same remainder at t = 1.
double InElastic(double t, double a, double p) {
    const Elastic e(a, p);
    const double u = t - 1;
    return -(e.amplitude * std::pow(2.0, 10 * u) * e.Wave(u));
}

double OutElastic(double t, double a, double p) {
    const Elastic e(a, p);
    return e.amplitude * std::pow(2.0, -10 * t) * e.Wave(t) + 1;
}

double InOutElastic(double t, double a, double p) {
    const Elastic e(a, p);
    // u runs from -1 to 1. At u = 0 both branches give 0.5, since amplitude * Wave(0) is -1, so
    // the curve has no jump in the middle.
    const double u = 2 * t - 1;
    if (u < 0) {
        return -0.5 * e.amplitude * std::pow(2.0, 10 * u) * e.Wave(u);
    }
    return 0.5 * e.amplitude * std::pow(2.0, -10 * u) * e.Wave(u) + 1;
}

// The order must match the Ease enum entry by entry: EaseName and EaseFromName cast between index
// and enum value. A new ease needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce", "Flash",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

double EvaluateEase(Ease ease, double t, double overshootOrAmplitude, double period) {
    t = std::clamp(t, 0.0, 1.0);
    // One argument serves two families with different defaults: s is for Back, amplitude for
    // Elastic. An amplitude between 0 and 1 passes here but is raised to 1 in Elastic.
    const double s = overshootOrAmplitude > 0 ? overshootOrAmplitude : kDefaultBackOvershoot;
    const double amplitude = overshootOrAmplitude > 0 ? overshootOrAmplitude : 1.0;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0 instead of 0. OutExpo has
            // the mirrored case at t = 1, and InOutExpo has both.
            return t == 0 ? 0 : std::pow(2.0, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) {
                return t;
            }
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would also halve the overshoot. The larger
            // factor brings it back to about 0.1 on either side for the default s.
            const double k = s * 1.525;
            if (t < 0.5) {
                const double u = 2 * t;
                return u * u * ((k + 1) * u - k) / 2;
            }
            const double u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic:
            if (t == 0 || t == 1) {
                return t;
            }
            return InElastic(t, amplitude, period > 0 ? period : kDefaultElasticPeriod);
        case Ease::OutElastic:
            if (t == 0 || t == 1) {
                return t;
            }
            return OutElastic(t, amplitude, period > 0 ? period : kDefaultElasticPeriod);
        case Ease::InOutElastic:
            if (t == 0 || t == 1) {
                return t;
            }
            return InOutElastic(t, amplitude, period > 0 ? period : kDefaultInOutElasticPeriod);
        case Ease::InBounce:
            // OutBounce turned round in both time and value. InOutBounce joins a half-size copy of
            // this to a half-size OutBounce at 0.5.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: {
            // The count is rounded, so 2.6 means 3 swings, and 0.2 rounds to 0 but is raised to 1.
            const int swings =
                overshootOrAmplitude > 0
                    ? std::max(1, static_cast<int>(std::lround(overshootOrAmplitude)))
                    : kDefaultFlashes;
            // The squared sine stays within 0..1 and moves between 0 and 1 once per swing. With 3
            // swings it is 1 at t = 1/3, 0 at 2/3 and 1 at the end; with 2 it ends at 0.
            const double wave = std::sin(kPi * swings * t / 2);
            return wave * wave;
        }
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A negative enum value becomes a huge index in the cast, so this one comparison covers both
    // sides of the range.
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(kNames[i], name)) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace platform::tween
