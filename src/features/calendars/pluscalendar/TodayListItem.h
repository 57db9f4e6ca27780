#pragma once
// TodayListItem: the running stage's item (namespace features::calendars::PlusCalendar); it
// follows the event and redraws today's progress and its status on every update, so that a
// pushed progress changes the item in place.
//
// Rules: main thread only. Follows the event from initialisation until destroyed.

#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "platform/engine/Event.h"

namespace features::calendars::PlusCalendar {

class TodayProgress;

class TodayListItem : public DefaultListItem {
public:
    // --- Set in the template
    TodayProgress* todayProgressDisplay = nullptr;

    void Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                    bool wasReplaced) override;

protected:
    void OnDestroy() override;

private:
    void OnUpdate();

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::PlusCalendar
