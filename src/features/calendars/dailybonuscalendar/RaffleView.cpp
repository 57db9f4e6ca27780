/*
 * Shows the selected draw in one of two detail views and keeps it current. OnDaySelected stores
 * the draw's slug and activates the view chosen from its start and the server's time.
 * OnDataUpdated, subscribed from Activate until Deactivate or destruction, finds that slug in the
 * new data and takes the same path, so a refresh can also change the view.
 */
#include "features/calendars/dailybonuscalendar/RaffleView.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/RaffleDetailsView.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "foundation/UnixTime.h"

namespace features::calendars::DailyBonusCalendar {

void RaffleView::Activate(bool instant) {
    SwitchViewController::Activate(instant);
    _updated.Reset();
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { OnDataUpdated(); });
    }
}

void RaffleView::Deactivate(bool instant) {
    SwitchViewController::Deactivate(instant);
    _updated.Reset();
}

void RaffleView::OnDestroy() {
    _updated.Reset();
    SwitchViewController::OnDestroy();
}

void RaffleView::OnDaySelected(const DataResponse::Broadcast& broadcast) {
    _slug = broadcast.Slug;
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    auto* view =
        RaffleRules::IsUpcoming(broadcast.Start, now) ? upcomingRaffleView : previousRaffleView;
    if (view) {
        view->Activate(broadcast, false);
    }
}

void RaffleView::OnDataUpdated() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& broadcasts = event->Data()->Broadcasts;
    const auto found = std::find_if(broadcasts.begin(), broadcasts.end(),
                                    [this](const auto& b) { return b.Slug == _slug; });
    if (found != broadcasts.end()) {
        // Copied so that the draw stays valid even if the event's data is replaced while the view
        // is being activated. A slug no longer listed leaves the page as it was.
        const DataResponse::Broadcast copy = *found;
        OnDaySelected(copy);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
