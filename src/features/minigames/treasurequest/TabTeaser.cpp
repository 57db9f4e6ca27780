/*
 * Keeps the tab's badge in step with the event: once on initialisation, then on each Updated.
 * Without a running event the tab keeps what the base class set up and subscribes to nothing.
 */
#include "features/minigames/treasurequest/TabTeaser.h"

#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // The callback holds a reference it checks, not a bare pointer, in case the tab is gone.
    const platform::engine::Ref<TabTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->UpdateTabTeaser(updated);
        }
    });
    // Updated only reports later changes, so the present state is applied here.
    UpdateTabTeaser(*event);
}

void TabTeaser::UpdateTabTeaser(Event& event) {
    SetBadgeVisibility(event.HasNotification());
}

void TabTeaser::OnDestroy() {
    DefaultProgressTeaser::OnDestroy();
    // Replacing the subscription with an empty one ends it.
    _updated = {};
}

}  // namespace features::minigames::TreasureQuest
