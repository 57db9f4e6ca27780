#pragma once
// ParallaxItem: one child of the calendar's snapping strip (namespace
// features::calendars::DailyBonusCalendar). The strip gives it the content position that
// centres it and a fade range around that position; it shows or hides its opacity group as
// the content passes and tells its owner through the two callbacks.
//
//   item.BecameVisible = [&door] { door.OnVisible(false); };
//   item.Initialize(fadeDistance, centreX);      // hidden, opacity 0
//   item.UpdateCenterOpacity(contentX);          // opacity only ever 0 or 1
//
// Rules: main thread only. The opacity group is the one on the same object (added when
// missing).

#include <functional>

#include "platform/engine/Component.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::calendars::DailyBonusCalendar {

class ParallaxItem : public platform::engine::Component {
public:
    std::function<void()> BecameHidden;
    std::function<void()> BecameVisible;

    void Initialize(double fadeDistance, double centerX);
    void UpdateCenterOpacity(double contentX);
    // The content position that centres this item.
    double CenterX() const { return _centerX; }
    double Width() const;
    platform::ui::CanvasGroup& CGroup();

private:
    double _centerX = 0;
    double _fadeMin = 0;
    double _fadeMax = 0;
    platform::ui::CanvasGroup* _group = nullptr;
};

}  // namespace features::calendars::DailyBonusCalendar
