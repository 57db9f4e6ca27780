/*
 * Counts clicks by comparing each one's time with the one before.
 */
#include "ui/MultiTapComponent.h"

#include "platform/engine/Time.h"

namespace ui {

void MultiTapComponent::OnPointerClick(platform::ui::PointerEventData& /*eventData*/) {
    const double now = platform::engine::Time::UnscaledNow();
    // Makes the first click zero seconds old, so it takes the quick branch and raises _taps from 0
    // to 1.
    if (_lastTap == 0) {
        _lastTap = now;
    }
    const double last = _lastTap;
    _lastTap = now;
    if (now <= last + maxTimeBetweenTaps) {
        if (++_taps == tapAmounts) {
            onMultiTap.Raise();
        }
        return;
    }
    _taps = 1;
}

}  // namespace ui
