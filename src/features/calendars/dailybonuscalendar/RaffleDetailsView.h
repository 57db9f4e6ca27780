#pragma once
// RaffleDetailsView: the detail page of one draw on the raffle page (namespace
// features::calendars::DailyBonusCalendar); the past and the upcoming draw derive from it. The
// base only shows the page.
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class RaffleDetailsView : public ui::SwitchViewController {
public:
    using ui::SwitchViewController::Activate;
    virtual void Activate(const DataResponse::Broadcast& broadcast, bool instant);

protected:
    // Every child of the container goes.
    static void Clear(platform::engine::Object* container);
};

}  // namespace features::calendars::DailyBonusCalendar
