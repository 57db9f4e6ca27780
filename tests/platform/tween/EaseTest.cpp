/*
 * Checks easing functions and keyframe curves as plain calculations, with no tween running. Two
 * parameterized suites compare EvaluateEase and AnimationCurve with tables of worked points; the
 * plain tests cover end points, clamping, shape parameters, name lookup and key editing. The tests
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "support/CasePrinter.h"

namespace tweentest {
namespace {

using platform::tween::AnimationCurve;
using platform::tween::Ease;
using platform::tween::EaseFromName;
using platform::tween::EaseName;
using platform::tween::EvaluateEase;
using platform::tween::Keyframe;

struct EasePoint {
    Ease ease;
    double t;
    double expected;
};

void PrintTo(const EasePoint& c, std::ostream* os) {
    *os << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

class EaseAtFixedPoints : public ::testing::TestWithParam<EasePoint> {};

// The tolerance fits the table, where some values are rounded to seven decimals. InExpo at 0 and
// OutExpo at 1 are listed because 2^(10(t - 1)) gives 1/1024 at 0, not 0, so these ends need a
// case of their own. Flash with its default parameters makes three swings: up to 1 at 1/3, back to
// 0 at 2/3, then up to end on 1.
TEST_P(EaseAtFixedPoints, MatchesTheCurve) {
    const auto& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6) << EaseName(c.ease) << " at " << c.t;
}

// Expected values worked out from each curve's formula by hand.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseAtFixedPoints,
    ::testing::Values(
        EasePoint{Ease::Linear, 0.25, 0.25}, EasePoint{Ease::InSine, 0.5, 0.2928932188},
        EasePoint{Ease::OutSine, 0.5, 0.7071067812}, EasePoint{Ease::InOutSine, 0.25, 0.1464466094},
        EasePoint{Ease::InQuad, 0.5, 0.25}, EasePoint{Ease::OutQuad, 0.5, 0.75},
        EasePoint{Ease::InOutQuad, 0.25, 0.125}, EasePoint{Ease::InOutQuad, 0.75, 0.875},
        EasePoint{Ease::InCubic, 0.5, 0.125}, EasePoint{Ease::OutCubic, 0.5, 0.875},
        EasePoint{Ease::InOutCubic, 0.25, 0.0625}, EasePoint{Ease::InQuart, 0.5, 0.0625},
        EasePoint{Ease::OutQuart, 0.5, 0.9375}, EasePoint{Ease::InOutQuart, 0.25, 0.03125},
        EasePoint{Ease::InQuint, 0.5, 0.03125}, EasePoint{Ease::OutQuint, 0.5, 0.96875},
        EasePoint{Ease::InOutQuint, 0.75, 0.984375}, EasePoint{Ease::InExpo, 0.5, 0.03125},
        EasePoint{Ease::InExpo, 0, 0}, EasePoint{Ease::OutExpo, 0.5, 0.96875},
        EasePoint{Ease::OutExpo, 1, 1}, EasePoint{Ease::InOutExpo, 0.25, 0.015625},
        EasePoint{Ease::InCirc, 0.5, 0.1339745962}, EasePoint{Ease::OutCirc, 0.5, 0.8660254038},
        EasePoint{Ease::InOutCirc, 0.25, 0.0669872981}, EasePoint{Ease::InBack, 0.5, -0.0876975},
        EasePoint{Ease::OutBack, 0.5, 1.0876975}, EasePoint{Ease::InOutBack, 0.25, -0.0996818},
        EasePoint{Ease::InElastic, 0.5, -0.015625}, EasePoint{Ease::OutElastic, 0.5, 1.015625},
        EasePoint{Ease::InOutElastic, 0.25, 0.0119694}, EasePoint{Ease::InBounce, 0.5, 0.234375},
        EasePoint{Ease::OutBounce, 0.2, 0.3025}, EasePoint{Ease::OutBounce, 0.5, 0.765625},
        EasePoint{Ease::InOutBounce, 0.25, 0.1171875}, EasePoint{Ease::Flash, 1.0 / 3, 1},
        EasePoint{Ease::Flash, 2.0 / 3, 0}, EasePoint{Ease::Flash, 0.5, 0.5}));

// Flash has to be the last enumerator and the values have to run from 0 without gaps, or the loop
// misses an ease or casts a number that names none. Clamping is compared exactly: a time outside 0
// to 1 must give the very same result as the nearest end.
TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-12) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-12) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, -1), EvaluateEase(ease, 0)) << "clamped below";
        EXPECT_EQ(EvaluateEase(ease, 2), EvaluateEase(ease, 1)) << "clamped above";
    }
}

TEST(TweenEase, ParametersChangeBackElasticAndFlash) {
    // Overshoot 1: (s + 1) t^3 - s t^2 at 0.5 is 0.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5, 1), 0, 1e-12);
    // Amplitude 2, period 0.3: the shift is 0.025 and 2 * 2^-5 * sin(0.475 * 2pi / 0.3) + 1.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5, 2, 0.3), 0.96875, 1e-9);
    // Two swings go to the end and back to the start.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5, 2), 1, 1e-12);
    // An even number of swings ends on 0, so the rule that an ease ends on 1 holds for the default
    // parameters, not for all of them.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, 2), 0, 1e-12);
}

TEST(TweenEase, NamesRoundTripIgnoringCase) {
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseFromName("outback"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("INOUTQUAD"), Ease::InOutQuad);
    // A valid name followed by more letters is refused: the whole string has to match, not its
    // beginning.
    EXPECT_EQ(EaseFromName("OutBackwards"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

// A key is written as time, value, incoming slope, outgoing slope. A span is shaped by the
// outgoing slope of its first key and the incoming slope of its second.
struct CurvePoint {
    const char* name;
    std::vector<Keyframe> keys;
    double time;
    double expected;
};

using testsupport::PrintTo;

class CurveEvaluation : public ::testing::TestWithParam<CurvePoint> {};

// Worked for FlatQuarter: s = 0.25 gives -2/64 + 3/16 = 0.15625. ThreeKeysSecondSpan at time 2
// lies halfway through the span from 1 to 3, so with flat slopes it is the mean of 2 and 0. An
// infinite slope turns the span into a step that holds 3 until the next key.
TEST_P(CurveEvaluation, FollowsTheHermiteSpline) {
    const auto& c = GetParam();
    EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, CurveEvaluation,
    ::testing::Values(
        // Flat ends: h01 = -2s^3 + 3s^2.
        CurvePoint{"FlatMiddle", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5, 0.5},
        CurvePoint{"FlatQuarter", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25, 0.15625},
        // Slopes matching the chord make a straight line.
        CurvePoint{"Straight", {{0, 0, 0, 1}, {1, 1, 1, 0}}, 0.25, 0.25},
        // Slopes are per second, so they scale with the span: h10 * 2 * 2 + h01 at s = 0.5.
        CurvePoint{"SlopeScaledBySpan", {{0, 0, 0, 2}, {2, 1, 0, 0}}, 1, 1.0},
        // Keys given out of order are sorted.
        CurvePoint{"Unsorted", {{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.25, 0.15625},
        CurvePoint{"BeforeFirstKey", {{1, 5, 0, 0}, {2, 7, 0, 0}}, 0, 5},
        CurvePoint{"AfterLastKey", {{1, 5, 0, 0}, {2, 7, 0, 0}}, 9, 7},
        CurvePoint{"InfiniteTangentSteps",
                   {{0, 3, 0, std::numeric_limits<double>::infinity()}, {1, 8, 0, 0}},
                   0.9,
                   3},
        CurvePoint{"SingleKey", {{0.5, 4, 0, 0}}, 0.1, 4}, CurvePoint{"NoKeys", {}, 0.3, 0},
        CurvePoint{"ThreeKeysSecondSpan", {{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}}, 2, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TweenCurve, AddKeyReplacesAKeyAtTheSameTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 10);
    EXPECT_NEAR(curve.Evaluate(0.5), 5, 1e-12);
    // AddKey returns the index of the key in time order. Time 1 is taken, so the old key is
    // replaced at index 1 and the length stays 2.
    EXPECT_EQ(curve.AddKey({1, 20, 20, 0}), 1u);
    EXPECT_EQ(curve.Length(), 2u);
    // h10 * 10 + h01 * 20 + h11 * 20 at s = 0.5: 1.25 + 10 - 2.5.
    EXPECT_NEAR(curve.Evaluate(0.5), 8.75, 1e-12);
    EXPECT_EQ(curve.AddKey({0.5, 1, 0, 0}), 1u);
    EXPECT_NEAR(curve.Evaluate(0.5), 1, 1e-12);
    // Taking the middle key out gives 8.75 again, which shows that inserting it left the slopes of
    // its neighbours alone.
    curve.RemoveKey(1);
    EXPECT_NEAR(curve.Evaluate(0.5), 8.75, 1e-12);
    EXPECT_EQ(curve.StartTime(), 0);
    EXPECT_EQ(curve.EndTime(), 1);
}

}  // namespace
}  // namespace tweentest
