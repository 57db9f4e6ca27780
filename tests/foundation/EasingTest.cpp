#include <cmath>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "FoundationFixture.h"
#include "foundation/Easing.h"

namespace foundationtest {
namespace {

using namespace foundation;

struct Point {
    const char* name;
    const IEasing* easing;
    float t;
    float expected;
};

void PrintTo(const Point& p, std::ostream* out) {
    *out << p.name << "(" << p.t << ")";
}

const LinearEasing kLinear;
const InQuadEasing kInQuad;
const OutQuadEasing kOutQuad;
const InOutQuadEasing kInOutQuad;
const InCubicEasing kInCubic;
const OutCubicEasing kOutCubic;
const InOutCubicEasing kInOutCubic;
const InQuartEasing kInQuart;
const OutQuartEasing kOutQuart;
const InOutQuartEasing kInOutQuart;
const InQuintEasing kInQuint;
const OutQuintEasing kOutQuint;
const InOutQuintEasing kInOutQuint;
const InSinEasing kInSin;
const OutSinEasing kOutSin;
const InOutSinEasing kInOutSin;
const InCircEasing kInCirc;
const OutCircEasing kOutCirc;
const InOutCircEasing kInOutCirc;
const InExpoEasing kInExpo;
const OutExpoEasing kOutExpo;
const InOutExpoEasing kInOutExpo;
const InElasticEasing kInElastic;
const OutElasticEasing kOutElastic;
const InOutElasticEasing kInOutElastic;
const InBackEasing kInBack;
const OutBackEasing kOutBack;
const InOutBackEasing kInOutBack;
const InBounceEasing kInBounce;
const OutBounceEasing kOutBounce;
const InOutBounceEasing kInOutBounce;

// Values worked out by hand from the curves' formulas.
class EasingPoints : public ::testing::TestWithParam<Point> {};

TEST_P(EasingPoints, MatchTheFormula) {
    EXPECT_NEAR(GetParam().easing->Calculate(GetParam().t), GetParam().expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Easing, EasingPoints,
    ::testing::Values(
        Point{"Linear", &kLinear, 0.3f, 0.3f}, Point{"InQuad", &kInQuad, 0.5f, 0.25f},
        Point{"OutQuad", &kOutQuad, 0.5f, 0.75f},
        Point{"InOutQuadFirstHalf", &kInOutQuad, 0.25f, 0.125f},
        Point{"InOutQuadAtHalfTakesTheSecondBranch", &kInOutQuad, 0.5f, 0.5f},
        Point{"InOutQuadSecondHalf", &kInOutQuad, 0.75f, 0.875f},
        Point{"InCubic", &kInCubic, 0.5f, 0.125f}, Point{"OutCubic", &kOutCubic, 0.5f, 0.875f},
        Point{"InOutCubicFirstHalf", &kInOutCubic, 0.25f, 0.0625f},
        Point{"InOutCubicSecondHalf", &kInOutCubic, 0.75f, 0.9375f},
        Point{"InQuart", &kInQuart, 0.5f, 0.0625f}, Point{"OutQuart", &kOutQuart, 0.5f, 0.9375f},
        Point{"InOutQuartFirstHalf", &kInOutQuart, 0.25f, 0.03125f},
        Point{"InOutQuartSecondHalf", &kInOutQuart, 0.75f, 0.96875f},
        Point{"InQuint", &kInQuint, 0.5f, 0.03125f}, Point{"OutQuint", &kOutQuint, 0.5f, 0.96875f},
        Point{"InOutQuintSecondHalf", &kInOutQuint, 0.75f, 0.984375f},
        Point{"InSin", &kInSin, 0.5f, 0.2928932f}, Point{"OutSin", &kOutSin, 0.5f, 0.7071068f},
        Point{"InOutSin", &kInOutSin, 0.5f, 0.5f}, Point{"InCirc", &kInCirc, 0.5f, 0.1339746f},
        Point{"OutCirc", &kOutCirc, 0.5f, 0.8660254f},
        Point{"InOutCircFirstHalf", &kInOutCirc, 0.25f, 0.0669873f},
        Point{"InOutCircSecondHalf", &kInOutCirc, 0.75f, 0.9330127f},
        Point{"InExpo", &kInExpo, 0.5f, 0.03125f}, Point{"OutExpo", &kOutExpo, 0.5f, 0.96875f},
        Point{"InOutExpoFirstHalf", &kInOutExpo, 0.25f, 0.015625f},
        Point{"InOutExpoSecondHalf", &kInOutExpo, 0.75f, 0.984375f},
        Point{"InElastic", &kInElastic, 0.5f, -0.0220971f},
        Point{"OutElastic", &kOutElastic, 0.5f, 1.0220971f},
        Point{"InOutElasticFirstHalf", &kInOutElastic, 0.25f, -0.0110485f},
        Point{"InOutElasticSecondHalf", &kInOutElastic, 0.75f, 1.0110485f},
        Point{"InBack", &kInBack, 0.5f, -0.375f}, Point{"OutBack", &kOutBack, 0.5f, 1.375f},
        Point{"InOutBackFirstHalf", &kInOutBack, 0.25f, -0.1875f},
        Point{"InOutBackSecondHalf", &kInOutBack, 0.75f, 1.1875f},
        Point{"OutBounceFirstPiece", &kOutBounce, 0.2f, 0.3025f},
        Point{"OutBounceSecondPiece", &kOutBounce, 0.5f, 0.71875f},
        Point{"OutBounceThirdPiece", &kOutBounce, 0.8f, 0.9122438f},
        Point{"OutBounceLastPiece", &kOutBounce, 0.95f, 0.973f},
        Point{"InBounce", &kInBounce, 0.5f, 0.28125f},
        Point{"InOutBounceFirstHalf", &kInOutBounce, 0.25f, 0.140625f},
        Point{"InOutBounceSecondHalf", &kInOutBounce, 0.75f, 0.859375f},
        Point{"Extrapolates", &kInQuad, 2.0f, 4.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
    for (const IEasing* easing : Easing::All()) {
        SCOPED_TRACE(typeid(*easing).name());
        EXPECT_NEAR(easing->Calculate(0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(easing->Calculate(1.0f), 1.0f, 1e-6);
    }
    EXPECT_EQ(kInExpo.Calculate(0.0f), 0.0f);
    EXPECT_EQ(kOutExpo.Calculate(1.0f), 1.0f);
}

TEST(EasingTest, TheBounceCurveIsContinuous) {
    for (float edge : {4.0f / 11.0f, 8.0f / 11.0f, 9.0f / 10.0f}) {
        const float below = std::nextafter(edge, 0.0f);
        EXPECT_NEAR(InBounceEasing::GetBounce(below), InBounceEasing::GetBounce(edge), 1e-5)
            << edge;
    }
    EXPECT_NEAR(InBounceEasing::GetBounce(1.0f), 1.0f, 1e-6);
}

TEST(EasingTest, AllHoldsOneOfEachCurveOrderedByName) {
    const auto all = Easing::All();
    ASSERT_EQ(all.size(), 31u);
    std::set<std::type_index> types;
    for (const IEasing* easing : all) {
        types.insert(typeid(*easing));
    }
    EXPECT_EQ(types.size(), 31u);
    const auto typeAt = [&all](std::size_t index) {
        const IEasing& easing = *all[index];
        return std::type_index(typeid(easing));
    };
    EXPECT_EQ(typeAt(0), typeid(InBackEasing));
    EXPECT_EQ(typeAt(6), typeid(InOutBackEasing));
    EXPECT_EQ(typeAt(12), typeid(InOutQuadEasing));
    EXPECT_EQ(typeAt(13), typeid(InOutQuartEasing));
    EXPECT_EQ(typeAt(20), typeid(LinearEasing));
    EXPECT_EQ(typeAt(30), typeid(OutSinEasing));
}

TEST(EasingTest, InterpolatesBetweenTwoNumbers) {
    EXPECT_FLOAT_EQ(EeasingExtensions::Calculate(kLinear, 10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(EeasingExtensions::Calculate(kInQuad, 0, -8, 0.5f), -2.0f);
}

}  // namespace
}  // namespace foundationtest
