/*
 * Checks how a speed setting is read and that the sped-up clock keeps its promises: loop and wall
 * time run at the given speed, wall time counts from the origin shared with the emulator, and a
 * jump touches loop time alone. Since real time passes during the checks, they compare against
 * bounds instead of exact values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "support/BackendSim.h"
#include "support/ClockSpeed.h"
#include "support/FastClock.h"

namespace supportcheck {
namespace {

using namespace std::chrono;

struct SpeedCase {
    const char* text;
    double speed;
};

TEST(ClockSpeed, ReadsAWholeOrFractionalSpeedAndFallsBackOnABadOne) {
    // The values 0.5 and 65 lie just outside the accepted range of 1 to 64, and "4x" must not be
    // read as 4.
    const SpeedCase cases[] = {
        {nullptr, testsupport::DefaultClockSpeed()},
        {"", testsupport::DefaultClockSpeed()},
        {"1", 1},
        {"8", 8},
        {"2.5", 2.5},
        {"64", 64},
        {"0", testsupport::DefaultClockSpeed()},
        {"0.5", testsupport::DefaultClockSpeed()},
        {"65", testsupport::DefaultClockSpeed()},
        {"-4", testsupport::DefaultClockSpeed()},
        {"fast", testsupport::DefaultClockSpeed()},
        {"4x", testsupport::DefaultClockSpeed()},
        {"nan", testsupport::DefaultClockSpeed()},
        {"inf", testsupport::DefaultClockSpeed()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testsupport::ClockSpeedFrom(c.text), c.speed) << (c.text ? c.text : "(none)");
    }
}

double SteadySeconds() {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Reads `read` before and after at least 20 ms of the steady clock; the steady readings
// around each read bound how far it may have moved.
template <typename Read>
void ExpectSpedUp(double speed, Read read) {
    const double s0 = SteadySeconds();
    const double r0 = read();
    const double s1 = SteadySeconds();
    while (SteadySeconds() - s1 < 0.02) {
    }
    const double s2 = SteadySeconds();
    const double r1 = read();
    const double s3 = SteadySeconds();
    // The read clock moved for at least the inner span and at most the outer one. At speed 4, with
    // spans of 20 and 21 ms, it has to gain between 80 and 84 ms. The 1e-6 absorbs rounding of the
    // doubles.
    EXPECT_GE(r1 - r0, speed * (s2 - s1) - 1e-6);
    EXPECT_LE(r1 - r0, speed * (s3 - s0) + 1e-6);
}

TEST(FastClock, TheLoopClockAndTheWallClockRunAtItsSpeed) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(speed);
        const testsupport::FastClock clock(speed);
        EXPECT_EQ(clock.Speed(), speed);
        ExpectSpedUp(speed, [&] { return clock.Now(); });
        ExpectSpedUp(speed,
                     [&] { return duration<double>(clock.WallNow().time_since_epoch()).count(); });
    }
}

TEST(FastClock, WallTimeCountsFromTheOriginTheEmulatorIsGiven) {
    const testsupport::FastClock clock(4);
    const auto origin = system_clock::time_point(milliseconds(testsupport::ClockOriginUnixMs()));
    const auto now = system_clock::now();
    EXPECT_LE(origin, now);
    // Sped up from the origin: as far past it as four times the real time since, less four
    // times the part of a millisecond the origin drops.
    EXPECT_GE(clock.WallNow() - origin, (now - origin) * 4 - milliseconds(4));
}

TEST(FastClock, AJumpMovesTheLoopClockAlone) {
    testsupport::FastClock clock(4);
    const double before = clock.Now();
    const auto wallBefore = clock.WallNow();
    clock.Jump(3600);
    EXPECT_GE(clock.Now() - before, 3600);
    // Wall time still runs at four times real time here, so a minute leaves 15 real seconds for a
    // slow machine and is far below the jump's hour.
    EXPECT_LT(clock.WallNow() - wallBefore, minutes(1));
}

// Even a plausible value is refused, because a speed or origin that differed from this process's
// would split the two sides' time.
TEST(FastClock, TheEmulatorsSpeedIsTheLaunchersToSet) {
    for (const char* flag : {"--clock-speed", "--clock-origin-ms"}) {
        EXPECT_THROW(testsupport::BackendSim({flag, "2"}), std::invalid_argument) << flag;
    }
}

}  // namespace
}  // namespace supportcheck
