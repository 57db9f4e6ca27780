#pragma once
// TrophyUpdater: the calendar's trophy counter (namespace
// features::calendars::DailyBonusCalendar). It writes the trophy shop's wallet as a chip
// amount into the text on its own object when it starts and whenever the trophy shop changes.
//
// Rules: main thread only; it follows the shop until destroyed.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace features::calendars::DailyBonusCalendar {

class TrophyUpdater : public platform::engine::Component {
public:
    void Show();

protected:
    void Start() override;

private:
    platform::engine::Subscription _wallet;
};

}  // namespace features::calendars::DailyBonusCalendar
