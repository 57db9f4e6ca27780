#pragma once
// DaySelect: one draw day of the raffle's day selector, also the one day the ticket popup
// shows (namespace features::calendars::DailyBonusCalendar). Both faces of its two-state
// button show the day of the month with its suffix ("22nd", "22.") and the short month.
//
//   day.Initialize(broadcast);     // the object takes the draw's slug as its name
//   day.Activate();                // the button on, then Selected
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
class SwapButton;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {

class DaySelect : public platform::engine::Component {
public:
    // --- Set in the template
    foundation::SkinableText* dayLabel = nullptr;
    ui::LocalizedText* monthLabel = nullptr;
    foundation::SkinableText* offDayLabel = nullptr;
    ui::LocalizedText* offMonthLabel = nullptr;
    ui::SwapButton* button = nullptr;

    platform::engine::Event<DaySelect&> Selected;

    void Initialize(const DataResponse::Broadcast& broadcast);
    void Activate();
    // RaffleRules::DaySuffix in the running localisation's locale.
    static std::string GetDaySuffix(int day);
    const std::optional<DataResponse::Broadcast>& Broadcast() const { return _broadcast; }
    ui::SwapButton* Button() const { return button; }

private:
    std::optional<DataResponse::Broadcast> _broadcast;
    platform::engine::Subscription _clicked;
};

}  // namespace features::calendars::DailyBonusCalendar
