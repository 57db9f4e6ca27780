/*
 * Counts frame time in a tick routine until the drawn target is reached. SetIsRunning starts and
 * stops that routine, while the time counted and the drawn target live in the timer itself and so
 * outlast a pause.
 */
#include "ui/Timer.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace ui {

using platform::engine::Routine;

void Timer::StartTimer() {
    if (_isRunning && !_tick.IsRunning()) {
        // Marked running, but its object was deactivated: count on from the time counted.
        _tick = StartRoutine(Tick());
        return;
    }
    SetIsRunning(true);
}

void Timer::ResetTimer(bool keepActive) {
    _timeRunning = 0;
    // Dropping the target makes the next TargetTime call draw again from the current range.
    _targetTime.reset();
    if (!keepActive) {
        SetIsRunning(false);
    }
}

void Timer::SetTargetTimes(float minimum, float maximum) {
    targetTimeMin = minimum;
    targetTimeMax = maximum;
}

float Timer::TargetTime() {
    if (!_targetTime) {
        _targetTime =
            targetTimeMin == targetTimeMax
                ? targetTimeMin
                : static_cast<float>(platform::engine::Random::Range(targetTimeMin, targetTimeMax));
    }
    return *_targetTime;
}

void Timer::SetIsRunning(bool value) {
    if (_isRunning == value) {
        return;
    }
    _isRunning = value;
    if (value) {
        _tick = StartRoutine(Tick());
    } else {
        StopAllRoutines();
        _tick = {};
    }
}

Routine Timer::Tick() {
    while (true) {
        if (!_isRunning) {
            co_return;
        }
        _timeRunning += static_cast<float>(platform::engine::Time::DeltaTime());
        const float target = TargetTime();
        if (target > 0 && _timeRunning >= target) {
            // Handlers run before the reset, so they can still read the time and target of the
            // finished run. With a target of 2 and frames of 0.75 s, this happens on the third
            // tick at 2.25; the extra 0.25 is discarded.
            TimerFinished.Raise();
            onTimerFinished.Raise();
            _timeRunning = 0;
            _targetTime.reset();
            if (_isRunning) {
                SetIsRunning(false);
            }
            co_return;
        }
        co_await platform::engine::WaitFrames{1};
    }
}

}  // namespace ui
