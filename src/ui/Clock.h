#pragma once
// Clock: signals repeatedly at jittered intervals while active (namespace ui).
//
//   auto& clock = object.AddComponent<Clock>();
//   clock.delay = 1;  clock.fluctuation = 0.4f;     // every 0.8 to 1.2 seconds
//   clock.onClock.Subscribe([] { Sparkle(); });
//   clock.StartClock();  clock.StopClock();
//
// While active, an interval routine on the clock waits initialDelay (when above 0), then, as
// long as the clock stays active, raises onClock and waits GetNextInterval seconds: delay -
// fluctuation / 2 plus a uniform random value from 0 to fluctuation (inclusive, platform
// Random). Deactivating the object ends the routine (the clock stays active); enabling it again
// restarts the routine from the beginning, initial delay included. An active clock on an
// inactive object starts signalling when the object is enabled.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace ui {

class Clock : public platform::engine::Component {
public:
    // --- Set in the scene
    float initialDelay = 0;
    float delay = 1;
    float fluctuation = 0;
    bool startActive = false;
    // Bound in the scene: the signal.
    platform::engine::Event<> onClock;

    void StartClock() { SetIsActive(true); }
    void StopClock();
    bool IsActive() const { return _isActive; }
    // A change to true starts the interval routine when the object is active in the hierarchy;
    // a change to false stops it; the same value does nothing.
    void SetIsActive(bool value);
    // A fresh random interval in seconds.
    float GetNextInterval() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    platform::engine::Routine Interval();
    void Restart();

    bool _isActive = false;
};

}  // namespace ui
