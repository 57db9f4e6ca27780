#pragma once
// The clock of the tests that run the client on real sockets: real time sped up by a speed
// (testsupport::ClockSpeed()), for the frame loop and for the client's wall time alike. Every
// FastClock of the process counts from one origin, and the emulator is given the same one
// (BackendSim), so the client and the emulator see one world running that much faster.

#include <chrono>
#include <cstdint>

#include "platform/engine/Clock.h"

namespace testsupport {

class FastClock final : public platform::engine::Clock {
public:
    explicit FastClock(double speed);

    // Loop seconds: the steady clock sped up, plus the jumps.
    double Now() const override;
    double Speed() const override { return _speed; }
    // Moves the loop's clock forward (a long stay in the background); wall time stays.
    void Jump(double seconds) { _offset += seconds; }
    // Wall time sped up from the origin; for foundation::UnixTime::SetClock.
    std::chrono::system_clock::time_point WallNow() const;

private:
    double _speed;
    double _offset = 0;
};

// The real wall time, in Unix milliseconds, from which sped-up time counts in this process.
std::int64_t ClockOriginUnixMs();

}  // namespace testsupport
