/*
 * Fills the layer's two icon rows once, at start, from the event's current stage; later updates
 * are not followed.
 */
#include "features/calendars/pluscalendar/SeasonOverLayer.h"

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/RewardIcon.h"
#include "platform/engine/Object.h"

namespace features::calendars::PlusCalendar {

void SeasonOverLayer::Start() {
    const auto* event = Event::Instance();
    // Without an event or a current stage, the icons keep the state they had in the template.
    if (const auto* stage = event ? event->GetCurrentStage() : nullptr) {
        FillRewardIcons(freeRewardIcons, stage->RewardsFree);
        FillRewardIcons(plusRewardIcons, stage->RewardsPlus);
    }
}

void SeasonOverLayer::Close() {
    platform::engine::Object::Destroy(GetObject());
}

}  // namespace features::calendars::PlusCalendar
