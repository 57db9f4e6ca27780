/*
 * Keeps one list item in step with the event by running the same redraw at initialisation and on
 * every update.
 */
#include "features/calendars/pluscalendar/TodayListItem.h"

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/TodayProgress.h"
#include "platform/engine/Ref.h"

namespace features::calendars::PlusCalendar {

void TodayListItem::Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                               bool wasReplaced) {
    DefaultListItem::Initialize(gameTeaser, initialStage, wasReplaced);
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<TodayListItem> self(this);
        _updated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* item = self.Get()) {
                item->OnUpdate();
            }
        });
    }
    // Runs even without an event, so the item is still drawn once.
    OnUpdate();
}

void TodayListItem::OnUpdate() {
    const auto* stage = Stage();
    // Only the progress display needs both a stage and the component; the status is refreshed
    // either way.
    if (stage && todayProgressDisplay) {
        todayProgressDisplay->Set(*stage);
    }
    UpdateStatus();
}

void TodayListItem::OnDestroy() {
    // Dropped before the base class tears down, so no update reaches a half-destroyed item.
    _updated.Reset();
    DefaultListItem::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
