#pragma once
// Halloween::RandomPositioner: a decoration of the Halloween theme that sits a little
// elsewhere each time it is shown (namespace
// features::calendars::DailyBonusCalendar::Themes::Halloween). The first showing keeps the
// local position as its origin; every showing moves it to origin + a whole number drawn from
// [xShiftDown, xShiftUp) and [yShiftDown, yShiftUp), at z 0, so it never drifts further.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace features::calendars::DailyBonusCalendar::Themes::Halloween {

class RandomPositioner : public platform::engine::Component {
public:
    // --- Set in the scene: 0 to 50 up, 0 to -50 down
    int yShiftUp = 0;
    int yShiftDown = 0;
    int xShiftUp = 0;
    int xShiftDown = 0;

protected:
    void OnEnable() override;

private:
    platform::engine::Vector3 _origin{};
    bool _hasOrigin = false;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Halloween
