/*
 * Mirrors the event's notification state onto the tab's badge, once at initialisation and again on
 * each Updated; without an event it does neither.
 */
#include "features/leagues/myrudevavleague/TabTeaser.h"

#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"

namespace features::leagues::MyRudevavLeague {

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
    // Updated reports later changes, so the present state has to be applied here once.
    OnDataUpdate(*event);
}

void TabTeaser::OnDataUpdate(const Event& event) {
    SetBadgeVisibility(event.HasNotification());
}

void TabTeaser::OnDestroy() {
    _updated.Reset();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::leagues::MyRudevavLeague
