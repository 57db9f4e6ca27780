#include "platform/device/links/ApplicationEvents.h"

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"

namespace platform::device {

ApplicationEvents::ApplicationEvents(engine::Loop& loop)
    : _loop(&loop), _hasFocus(loop.HasFocus()) {}

void ApplicationEvents::SetFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) {
        return;
    }
    _hasFocus = hasFocus;
    if (!hasFocus) {
        _lastFocusLoss = engine::Time::RealtimeSinceStartup();
    }
    _loop->SetApplicationFocus(hasFocus);
}

void ApplicationEvents::SetPause(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    _loop->SetApplicationPause(paused);
}

}  // namespace platform::device
