/*
 * Shows the page and offers Clear to the derived views.
 */
#include "features/calendars/dailybonuscalendar/RaffleDetailsView.h"

#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void RaffleDetailsView::Activate(const DataResponse::Broadcast& /*broadcast*/, bool instant) {
    // The broadcast is ignored here; derived views call this to show the page and fill in the draw
    // themselves.
    Activate(instant);
}

void RaffleDetailsView::Clear(platform::engine::Object* container) {
    if (!container) {
        return;
    }
    for (auto* child : container->Children()) {
        platform::engine::Object::Destroy(*child);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
