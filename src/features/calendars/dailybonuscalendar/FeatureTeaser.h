#pragma once
// FeatureTeaser: the calendar's teaser in the feature bar, also the lobby's new-door teaser
// (namespace features::calendars::DailyBonusCalendar); a tap opens the calendar.
//
// Rules: main thread only.

#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::calendars::DailyBonusCalendar {

class FeatureTeaser : public ui::DefaultProgressTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::calendars::DailyBonusCalendar
