#pragma once
// How much longer the tests that run the whole client or the emulator wait for them. The
// sanitizer builds run several times slower, most of all beside many other such tests: a
// deadline there bounds a hang, not the speed. Compiled into TimeScale.cpp alone.

namespace testsupport {

double TimeScale();

}  // namespace testsupport
