#pragma once
// Egypt::EgyptDayPrefab: a door of the Egypt theme's tomb (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt). It remembers whether its last
// re-initialisation unlocked it (the pillars' new-door sound), names its room picture and
// treasure animations from the Egypt day layout on its days manager's object, and adds the
// theme's sounds to the taps.
//
// RoomSlug and TreasurePrefix are none for a day without a layout entry (or without layout).
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

struct EgyptDayConfigInspectorWrapper;

class EgyptDayPrefab : public BaseDayPrefab {
public:
    bool WasLocked() const { return _wasLocked; }
    std::optional<std::string> RoomSlug() const;
    std::optional<std::string> TreasurePrefix() const;

    void OnTapBuyButton() override;
    void OnTapLockedDay() override;
    void OnTapReward() override;
    void Initialize(const DayConfig& data, DaysManager* manager, bool reinitialize) override;

private:
    const EgyptDayConfigInspectorWrapper* Entry() const;

    bool _wasLocked = false;
    RewardState _previousStatus = RewardState::Open;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
