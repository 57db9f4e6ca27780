/*
 * Shifts an object by a random offset from its first local position whenever the component is
 * enabled.
 */
#include "features/calendars/dailybonuscalendar/themes/RandomPositioner.h"

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace features::calendars::DailyBonusCalendar::Themes::Halloween {

void RandomPositioner::OnEnable() {
    auto& transform = GetObject().GetTransform();
    if (!_hasOrigin) {
        _origin = transform.LocalPosition();
        _hasOrigin = true;
    }
    // With limits -30 and 30 the draw runs from -30 to 29, added to the origin and not to the last
    // position.
    const int x = platform::engine::Random::Range(xShiftDown, xShiftUp);
    const int y = platform::engine::Random::Range(yShiftDown, yShiftUp);
    transform.SetLocalPosition({_origin.x + x, _origin.y + y, 0});
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Halloween
