/*
 * Computes positions, visibility, scales and times from the arguments alone, with no stored state.
 * Callers must supply a fade range and a viewport width that are not zero, since both are used as
 * divisors.
 */
#include "features/calendars/dailybonuscalendar/ParallaxMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace features::calendars::DailyBonusCalendar {

std::optional<std::size_t> ParallaxMath::Closest(const std::vector<double>& positions, double x) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!best || std::abs(positions[i] - x) <= std::abs(positions[*best] - x)) {
            best = i;
        }
    }
    return best;
}

double ParallaxMath::Opacity(double contentX, double fadeMin, double fadeMax) {
    // For a range of -640 to 640, x 0 gives t 0.5 and full visibility. At x 640, t is 1, shifted
    // to 0.8, and the result is about 0.59; it reaches 0 at x 896, where t is 1.2.
    double t = (contentX - fadeMin) / (fadeMax - fadeMin);
    // Widens the fully shown band around the middle of the range.
    t = t < 0.5 ? std::min(t + 0.2, 0.5) : std::max(t - 0.2, 0.5);
    const double s = std::sin(t * std::numbers::pi);
    // sin(pi) is not exactly 0 in doubles; the edge of the band counts as hidden.
    return s < 1e-9 ? 0.0 : std::min(s, 1.0);
}

std::string ParallaxMath::AspectClass(std::optional<double> aspect) {
    if (!aspect) {
        return "16:9";
    }
    // Lower bounds are inclusive: 1.78 is "16:9", 1.6 is "3:2" and 1.33 is "4:3".
    if (*aspect >= 1.7) {
        return *aspect >= 2.16 ? "21:9" : "16:9";
    }
    return *aspect >= 1.5 ? "3:2" : "4:3";
}

double ParallaxMath::RoomScale(const std::string& aspectClass, double defaultScale) {
    if (aspectClass == "21:9") {
        return 2.1;
    }
    if (aspectClass == "16:9" || aspectClass == "3:2" || aspectClass == "4:3") {
        return 2;
    }
    return defaultScale;
}

double ParallaxMath::SnapTime(double contentX, double centreX, double viewportWidth) {
    return std::abs(contentX - centreX) / (viewportWidth * 0.5);
}

ParallaxMath::Padding ParallaxMath::CalculatePadding(double firstWidth, double lastWidth,
                                                     bool fullScreenChildren) {
    const double left = fullScreenChildren ? firstWidth * 0.5 : firstWidth;
    const double right = fullScreenChildren ? lastWidth * 2 : lastWidth;
    // In the default rounding mode halves go to the even number, so 640.5 becomes 640 and 641.5
    // becomes 642.
    return {static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(right))};
}

}  // namespace features::calendars::DailyBonusCalendar
