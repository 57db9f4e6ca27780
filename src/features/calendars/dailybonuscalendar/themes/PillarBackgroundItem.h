#pragma once
// Egypt::PillarBackgroundItem: a pillar between Egypt rooms (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt) with sprite-sheet flames, a scarab
// (a skeleton) and the milestone sign of a milestone day. The flames run from their first frame
// while the strip moves and stop on the pieces that are not the centre once it rests; when the
// centre day is bought the scarab opens ("scarab-open" once, shown) and hides 1.2 s later.
//
// The scarab is shown and hidden through the opacity group on its object, when it has one.
//
// Rules: main thread only. Only the centre piece follows DayPurchased.

#include <vector>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "platform/engine/Event.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace foundation {
class SkinableImage;
class SpriteSheetAnimator;
}  // namespace foundation

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class PillarBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    static constexpr double ScarabSeconds = 1.2;

    // --- Set in the scene
    std::vector<foundation::SpriteSheetAnimator*> animations;
    platform::device::SkeletonAnimation* skeletonAnimation = nullptr;
    foundation::SkinableImage* milestone = nullptr;

    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override;
    void OnMove() override;
    void SnappedComplete() override;

protected:
    void OnDestroy() override;

private:
    void SetScarabShown(bool shown);
    void OnDayPurchased(const DataResponse::DayConfig& day);

    platform::engine::Subscription _purchased;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
