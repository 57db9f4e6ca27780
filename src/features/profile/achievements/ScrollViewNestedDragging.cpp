/*
 * Turns the drag events of an inner scroll view into scroll steps for that view and its parent,
 * choosing one axis per event by the larger delta. Nothing is carried over between events.
 */
#include "features/profile/achievements/ScrollViewNestedDragging.h"

#include <cmath>
#include <string>

#include "features/profile/achievements/AchievementsLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"

namespace features::profile::Achievements {

void ScrollViewNestedDragging::OnDrag(platform::ui::PointerEventData& eventData) {
    const double dx = eventData.delta.x;
    const double dy = eventData.delta.y;
    foundation::Log::Print("DRAG!!!!" + std::to_string(dy) + " / " + std::to_string(dx),
                           LogChannelName);
    const double step = speed * platform::engine::Time::DeltaTime();
    auto* parent = mParentScrollRect.Get();
    // Equal deltas count as vertical: dx 3 and dy -3 scroll up or down, not sideways. With dy 10,
    // speed 2 and a frame of 0.02 s, step is 0.04 and each view's position changes by 0.4.
    if (std::abs(dy) >= std::abs(dx)) {
        if (auto* own = GetObject().GetComponent<platform::ui::ScrollRect>()) {
            own->SetVerticalNormalizedPosition(own->VerticalNormalizedPosition() + dy * step);
        }
        if (parent) {
            parent->SetVerticalNormalizedPosition(parent->VerticalNormalizedPosition() + dy * step);
        }
    } else if (parent) {
        // The sideways step is subtracted, unlike the vertical one: a positive dx lowers the
        // parent's horizontal position.
        parent->SetHorizontalNormalizedPosition(parent->HorizontalNormalizedPosition() - dx * step);
    }
}

}  // namespace features::profile::Achievements
