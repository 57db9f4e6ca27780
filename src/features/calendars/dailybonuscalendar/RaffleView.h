#pragma once
// RaffleView: the raffle page of the calendar's main scene (namespace
// features::calendars::DailyBonusCalendar). A selected draw shows on the upcoming page from its
// start on, else on the past page; while the page is shown every Updated of the event shows
// the remembered draw again with the new data.
//
// Rules: main thread only.

#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Event.h"
#include "ui/SwitchViewController.h"

namespace features::calendars::DailyBonusCalendar {

class RaffleDetailsView;

class RaffleView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    RaffleDetailsView* previousRaffleView = nullptr;
    RaffleDetailsView* upcomingRaffleView = nullptr;

    void Activate(bool instant) override;
    void Deactivate(bool instant) override;
    void OnDaySelected(const DataResponse::Broadcast& broadcast);
    const std::string& SelectedSlug() const { return _slug; }

protected:
    void OnDestroy() override;

private:
    void OnDataUpdated();

    std::string _slug;
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
