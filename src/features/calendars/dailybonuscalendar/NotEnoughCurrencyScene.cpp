/*
 * Closes the popup before asking the event for the currency shop; if there is no event, the tap
 * only closes.
 */
#include "features/calendars/dailybonuscalendar/NotEnoughCurrencyScene.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

namespace features::calendars::DailyBonusCalendar {

void NotEnoughCurrencyScene::OnTapShopButton() {
    CloseScene();
    if (auto* event = Event::Instance()) {
        event->ShowCurrencyShop();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
