#pragma once
// Ease: the shape of a tween's progress, mapping elapsed fraction t (0..1) to the fraction of
// the way covered (0 at t = 0, 1 at t = 1; Back and Elastic overshoot in between).
//
//   double v = EvaluateEase(Ease::OutBack, 0.5);            // about 1.0877
//   auto ease = EaseFromName("inOutQuad");                  // Ease::InOutQuad, any letter case
//   tween.SetEase(Ease::OutElastic, 1.2, 0.4);              // amplitude and period
//
// Parameters (pass a value <= 0 for "the ease's own default"):
// - Back: overshoot, default 1.70158 (about 10 % past the end).
// - Elastic: amplitude (at least 1, default 1) and period (default 0.3, InOut 0.45).
// - Flash: the number of swings between start and end (overshoot argument, default 3); an odd
//   count ends on the end value, an even count back on the start value.
// Everything else ignores the parameters. Values of t outside 0..1 are clamped.
//
// Rules: pure functions, any thread.

#include <optional>
#include <string_view>

namespace platform::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

inline constexpr double kDefaultBackOvershoot = 1.70158;

double EvaluateEase(Ease ease, double t, double overshootOrAmplitude = 0, double period = 0);

// "OutBack" for Ease::OutBack.
std::string_view EaseName(Ease ease);
// The ease of a name, ignoring letter case; nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace platform::tween
