/*
 * Redraws the tab from the event's state, once at initialisation and again on each update. The
 * subscription's callback holds a Ref, so an update after the view is gone does nothing.
 */
#include "features/calendars/pluscalendar/TabTeaser.h"

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::calendars::PlusCalendar {

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<TabTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& e) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(e);
        }
    });
    // Draws the state the event already holds, without waiting for its next update.
    OnDataUpdate(*event);
}

void TabTeaser::OnDataUpdate(const Event& event) {
    const auto* stage = event.GetCurrentStage();
    if (auto* bar = GetProgressBar()) {
        bar->GetObject().SetActive(stage != nullptr);
        if (stage) {
            SetProgress(stage->Progress());
        }
    }
    if (boosterBadge) {
        // Judged against server time only when this runs, so a booster that ends between updates
        // keeps its badge until the next one.
        boosterBadge->SetActive(event.Data() && event.Data()->BoosterRunning(Network::ServerNow()));
    }
    SetBadgeVisibility(event.HasNotification());
}

void TabTeaser::OnDestroy() {
    _updated.Reset();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
