/*
 * Both clocks scale the steady time elapsed since one process-wide origin, which is set once on
 * first use. At speed 4, two real seconds after it, the loop clock and the wall clock have each
 * gained eight; a jump adds to the loop clock only.
 */
#include "support/FastClock.h"

namespace testsupport {
namespace {

using namespace std::chrono;

struct Origin {
    steady_clock::time_point steady = steady_clock::now();
    // Whole milliseconds, as the emulator is told it.
    system_clock::time_point wall = time_point_cast<milliseconds>(system_clock::now());
};

const Origin& TheOrigin() {
    static const Origin origin;
    return origin;
}

}  // namespace

// Zero, negative and NaN speeds become 1; the origin exists from here on at the latest.
FastClock::FastClock(double speed) : _speed(speed > 0 ? speed : 1) {
    TheOrigin();
}

double FastClock::Now() const {
    const auto& origin = TheOrigin();
    const double since = duration<double>(steady_clock::now() - origin.steady).count();
    return duration<double>(origin.steady.time_since_epoch()).count() + since * _speed + _offset;
}

system_clock::time_point FastClock::WallNow() const {
    const auto& origin = TheOrigin();
    const auto since = duration<double>(steady_clock::now() - origin.steady) * _speed;
    return origin.wall + duration_cast<system_clock::duration>(since);
}

std::int64_t ClockOriginUnixMs() {
    return duration_cast<milliseconds>(TheOrigin().wall.time_since_epoch()).count();
}

}  // namespace testsupport
