#pragma once
// Time: the frame clock as engine code reads it, valid for the current frame.
//
//   float step = Time::DeltaTime();          // scaled seconds since the previous frame
//   double t = Time::Now();                  // scaled seconds since the loop started
//
// The values belong to the running Loop (Loop::Current) and change only at the start of a
// frame. Without a loop every value is 0 and the time scale 1.
// Rules: main thread only.

#include <cstdint>

namespace platform::engine {

// Frame times are sums of binary fractions; a time this close to a mark has reached it.
inline constexpr double kTimeEpsilon = 1e-9;

class Time {
public:
    static double Now();                   // scaled time at the start of this frame
    static double UnscaledNow();           // unscaled time at the start of this frame
    static double RealtimeSinceStartup();  // live clock reading, not frame-bound
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static double TimeScale();
    static void SetTimeScale(double scale);
    static std::int64_t FrameCount();
    // True while FixedUpdate and the fixed-step waits run.
    static bool InFixedStep();
};

}  // namespace platform::engine
