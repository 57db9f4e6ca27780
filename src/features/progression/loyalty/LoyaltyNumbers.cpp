/*
 * Turns benefit fractions and point counts into the whole percents and bar fractions that the
 * loyalty views draw.
 */
#include "features/progression/loyalty/LoyaltyNumbers.h"

#include <cmath>
#include <limits>

#include "foundation/extensions/Numbers.h"

namespace features::progression::Loyalty {

int BenefitPercent(float fraction) {
    return foundation::ExtensionMethods::ToPercentRound(fraction);
}

int ShopBonusPercent(float fraction) {
    const double percent = std::trunc(static_cast<double>(fraction) * 100.0 + 1e-4);
    // The range test is negated so that NaN, which fails both comparisons, gives 0 too instead of
    // an undefined cast.
    if (!(percent > std::numeric_limits<int>::min() && percent < std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(percent);
}

float Share(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace features::progression::Loyalty
