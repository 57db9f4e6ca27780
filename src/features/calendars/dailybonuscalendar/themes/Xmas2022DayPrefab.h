#pragma once
// Xmas2022::Xmas2022DayPrefab: a door of the Xmas 2022 theme (namespace
// features::calendars::DailyBonusCalendar::Themes::Xmas2022): an animated door with its
// house, "images/houses/house-day<Day + 1>-active" once bought or open, "-inactive" before. A
// tap hands the buy-day popup an opaque copy of the house (and of the door's skeleton, playing
// its state's loop) in an object "dayprefab" of its own, not under the door.
//
// Rules: main thread only. Listeners end with the door.

#include "features/calendars/dailybonuscalendar/AnimationDayPrefab.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
}

namespace features::calendars::DailyBonusCalendar::Themes::Xmas2022 {

class Xmas2022DayPrefab : public AnimationDayPrefab {
public:
    // --- Set in the template
    foundation::SkinableImage* houseImage = nullptr;

    // The theme address of the house picture for the door's state.
    std::string HouseAddress() const;

    void OnTapBuyButton() override;
    void OnVisible(bool reinitialize) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _purchased;
    platform::engine::Subscription _collected;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Xmas2022
