#pragma once
// Timer: counts up to a target time drawn from a range and signals once (namespace ui).
//
//   auto& timer = object.AddComponent<Timer>();
//   timer.SetTargetTimes(2, 5);            // finishes 2 to 5 seconds after it starts
//   timer.TimerFinished.Subscribe([] { ... });
//   timer.StartTimer();  timer.PauseTimer();  timer.ResetTimer(false);
//
// States: idle, running, or paused (not running with time counted). When the component starts
// it runs if startActive. While running, a tick routine on the timer adds each frame's
// duration (from the frame it starts in); once the time counted reaches TargetTime (when that
// is above 0) TimerFinished is raised, then onTimerFinished, and the timer returns to idle: no
// time counted, no target drawn, and stopped if it is (still or again) running. A target of 0
// or less never finishes.
//
// Target. TargetTime draws the target for the current run on first read: targetTimeMin when
// minimum and maximum are equal, else uniformly between them (inclusive, platform Random).
// Changing the range keeps a target already drawn until the run finishes or is reset.
//
// Deactivation. Deactivating the timer's object ends its tick routine while IsRunning stays
// true; the timer does not resume by itself. StartTimer on such a timer starts the tick again
// from the time already counted; on a timer whose tick still runs it changes nothing.
//
// Rules: main thread only.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace ui {

class Timer : public platform::engine::Component {
public:
    // --- Set in the scene
    bool startActive = true;
    float targetTimeMin = 0;
    float targetTimeMax = 0;
    // Bound in the scene; raised after TimerFinished.
    platform::engine::Event<> onTimerFinished;

    platform::engine::Event<> TimerFinished;

    // --- Control
    void StartTimer();
    // Stops counting and keeps the time counted.
    void PauseTimer() { SetIsRunning(false); }
    // No time counted, no target drawn; a running timer stops unless keepActive.
    void ResetTimer(bool keepActive);
    // Both ends of the range.
    void SetTargetTime(float seconds) { SetTargetTimes(seconds, seconds); }
    void SetTargetTimes(float minimum, float maximum);

    // --- State
    // The target of this run, drawn on first read.
    float TargetTime();
    // Stores the target of this run directly (the property's setter; SetTargetTime is the range).
    void SetDrawnTargetTime(float seconds) { _targetTime = seconds; }
    bool IsRunning() const { return _isRunning; }
    // A change to true starts the tick routine, to false stops it; the same value does nothing.
    void SetIsRunning(bool value);
    float TimeRunning() const { return _timeRunning; }
    // Whether the tick routine runs now (false after the object was deactivated).
    bool IsTicking() const { return _tick.IsRunning(); }

protected:
    void Start() override { SetIsRunning(startActive); }

private:
    platform::engine::Routine Tick();

    float _timeRunning = 0;
    std::optional<float> _targetTime;
    bool _isRunning = false;
    platform::engine::RoutineHandle _tick;
};

}  // namespace ui
