#pragma once
// Clocks feed the frame loop its time. The client runs on SteadyClock; tests run on a
// ManualClock that only moves when the loop (or the test) advances it, so every timing is
// exact and repeatable.

namespace platform::engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never decreases.
    virtual double Now() const = 0;
    // A manual clock is advanced by the loop one frame interval per frame instead of
    // being waited on.
    virtual bool IsManual() const { return false; }
    // Clock seconds per second of real time. The loop's waits between frames last real time,
    // so a faster clock (a test running the client's timers sooner) has them shortened.
    virtual double Speed() const { return 1; }
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    bool IsManual() const override { return true; }
    void Advance(double seconds) {
        if (seconds > 0) {
            _now += seconds;
        }
    }

private:
    double _now = 0;
};

}  // namespace platform::engine
