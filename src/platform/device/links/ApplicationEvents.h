#pragma once
// ApplicationEvents: the device's focus and pause reports, handed to the frame loop. The
// window or the platform glue calls it when the app goes to the background and back; the
// loop then tells every component (OnApplicationFocus / OnApplicationPause).
//
//   ApplicationEvents app(loop);
//   app.SetFocus(false);                  // components hear OnApplicationFocus(false)
//   app.LastFocusLossTime();              // Time::RealtimeSinceStartup at that moment
//   app.SetFocus(true);
//
// Only changes are forwarded: reporting the state the app is already in does nothing, because
// a device reports each switch once. The app starts with the loop's focus and not paused.
//
// Rules: main thread only. The loop must outlive this object.

#include <optional>

namespace platform::engine {
class Loop;
}

namespace platform::device {

class ApplicationEvents {
public:
    explicit ApplicationEvents(engine::Loop& loop);

    void SetFocus(bool hasFocus);
    void SetPause(bool paused);

    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    // Real seconds since start-up when focus was last lost; nullopt before the first loss.
    std::optional<double> LastFocusLossTime() const { return _lastFocusLoss; }

private:
    engine::Loop* _loop;
    bool _hasFocus = true;
    bool _paused = false;
    std::optional<double> _lastFocusLoss;
};

}  // namespace platform::device
