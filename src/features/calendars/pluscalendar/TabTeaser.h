#pragma once
// TabTeaser: the plus calendar's tab beside a running game (namespace
// features::calendars::PlusCalendar): the current stage's progress (hidden without one), the
// booster badge while the calendar's booster runs and the badge while a stage is collectable.
//
// Rules: main thread only. Follows the event from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::calendars::PlusCalendar {

class Event;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    // --- Set in the template
    platform::engine::Object* boosterBadge = nullptr;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(const Event& event);

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::PlusCalendar
