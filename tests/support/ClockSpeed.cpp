/*
 * Picks the speed factor for test clocks from an environment variable, read once per process, and
 * falls back to 4, or to 1 when TimeScale() is above 1.
 */
#include "support/ClockSpeed.h"

#include <cstdio>
#include <cstdlib>

#include "support/TimeScale.h"

namespace testsupport {
namespace {

constexpr double kMaxSpeed = 64;

}  // namespace

double DefaultClockSpeed() {
    return TimeScale() > 1 ? 1 : 4;
}

double ClockSpeedFrom(const char* text) {
    if (text == nullptr || *text == '\0') {
        return DefaultClockSpeed();
    }
    char* end = nullptr;
    const double speed = std::strtod(text, &end);
    // The negated range test also refuses NaN, and "8x" is refused because end stops at the x.
    if (end == text || *end != '\0' || !(speed >= 1 && speed <= kMaxSpeed)) {
        std::fprintf(stderr,
                     "CASINO_TEST_CLOCK_SPEED=\"%s\" is not a number from 1 to %g; using %g\n",
                     text, kMaxSpeed, DefaultClockSpeed());
        return DefaultClockSpeed();
    }
    return speed;
}

double ClockSpeed() {
    static const double speed = ClockSpeedFrom(std::getenv("CASINO_TEST_CLOCK_SPEED"));
    return speed;
}

}  // namespace testsupport
