#pragma once
// How many times faster than real time the tests that run the whole client against the
// emulator let the client's and the emulator's time pass (timers, animations, scene
// transitions, "now"). CASINO_TEST_CLOCK_SPEED overrides the default; 1 is real time. A test
// that measures the client's real-time limits (the HTTP client's and the handshake's
// time-outs) against a held answer opts out with speed 1.

namespace testsupport {

// The speed from CASINO_TEST_CLOCK_SPEED (a number from 1 to 64), else DefaultClockSpeed().
double ClockSpeed();
// The speed a value of CASINO_TEST_CLOCK_SPEED gives (null or empty: the default); a bad
// value is reported on stderr and gives the default.
double ClockSpeedFrom(const char* text);

// 4; 1 in the sanitizer builds, whose client runs several times slower: there a faster clock
// would shrink the client's own margins (its retry delays, an emulator's hold) past what a
// loaded machine keeps.
double DefaultClockSpeed();

}  // namespace testsupport
