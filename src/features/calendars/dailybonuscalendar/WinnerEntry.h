#pragma once
// WinnerEntry: one winner of a past draw, the avatar and the name (namespace
// features::calendars::DailyBonusCalendar).
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class Avatar;
}

namespace features::calendars::DailyBonusCalendar {

class WinnerEntry : public platform::engine::Component {
public:
    // --- Set in the template
    ui::Avatar* avatar = nullptr;
    foundation::SkinableText* nameLabel = nullptr;

    void Initialize(const DataResponse::Winner& winner);
};

}  // namespace features::calendars::DailyBonusCalendar
