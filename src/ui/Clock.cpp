/*
 * Runs at most one interval routine per clock: SetIsActive and OnEnable both start it through
 * Restart, which first stops whatever is running, and _isActive tells OnEnable whether to resume.
 */
#include "ui/Clock.h"

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"

namespace ui {

using platform::engine::Routine;

void Clock::Start() {
    if (startActive) {
        SetIsActive(true);
    }
}

void Clock::OnEnable() {
    if (_isActive) {
        Restart();
    }
}

void Clock::StopClock() {
    _isActive = false;
    StopAllRoutines();
}

void Clock::SetIsActive(bool value) {
    // Keeps a clock that StartClock began earlier from being restarted when Start runs with
    // startActive.
    if (_isActive == value) {
        return;
    }
    _isActive = value;
    if (value && GetObject().ActiveInHierarchy()) {
        Restart();
    } else {
        StopAllRoutines();
    }
}

float Clock::GetNextInterval() const {
    return delay - fluctuation / 2 +
           static_cast<float>(
               platform::engine::Random::Range(0.0, static_cast<double>(fluctuation)));
}

void Clock::Restart() {
    // A component disabled and enabled again keeps its routines; never run two.
    StopAllRoutines();
    StartRoutine(Interval());
}

Routine Clock::Interval() {
    if (initialDelay > 0) {
        co_await platform::engine::WaitForSeconds{initialDelay};
    }
    while (_isActive) {
        onClock.Raise();
        co_await platform::engine::WaitForSeconds{GetNextInterval()};
    }
}

}  // namespace ui
