#pragma once
// Egypt::DoorBackgroundItem: the sliding doors in front of an Egypt room (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt). A bought day's doors stand open,
// any other day's (and no day's) closed; when the centre day is bought they open 1 s later with
// the open effect, the highlight fading out over 1.4 s after 0.3 s. A new-door sound plays when
// the strip comes to rest on a day that was just unlocked.
//
// Rules: main thread only. Only the centre piece follows DayPurchased; the 1 s wait stops when
// the piece is gone.

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/SlidingDoors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class DoorBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    static constexpr double OpenAfterPurchase = 1.0;
    static constexpr double HighlightDelay = 0.3;
    static constexpr double HighlightOut = 1.4;
    static constexpr double HighlightIn = 1.0;

    // --- Set in the scene
    platform::ui::CanvasGroup* openHighlight = nullptr;
    platform::engine::Object* doorOpenEffect = nullptr;
    SlidingDoors doors;

    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override;
    void SnappedComplete() override;
    void OpenImmediately();
    void CloseImmediately();
    void OpenDoor();
    void CloseDoor();

protected:
    void OnDestroy() override;

private:
    void FadeHighlight(double to, double seconds, double delay);
    platform::engine::Task<void> OpenAfterPurchaseAsync();

    platform::engine::Subscription _purchased;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
