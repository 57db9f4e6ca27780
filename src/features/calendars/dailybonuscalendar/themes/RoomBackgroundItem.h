#pragma once
// Egypt::RoomBackgroundItem: the tomb room behind an Egypt door (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt): its picture, its treasure (a
// skeleton) and, once bought, the reward shown in it. The centre room runs the claim when its
// day is bought:
//
//   0 s    the room's picture, the treasure shown and running, zoom_short
//   1.2 s  the camera zooms in
//   1.5 s  the treasure opens (TreasurePrefix + "_open"), then idles open ("_open-idle")
//   5.5 s  a show-reward sound; the coin fountain plays when there is one, then:
//          collect, and the buy-day popup with the reward shown at once
//   on DayCollected: the reward shows in the room and the camera zooms out.
//
// Liveness. The 1.2 s and 0.3 s waits stop when the room is gone; a change of day does not
// stop them. The 4 s step is a delayed action on the room and ends with it.
//
// Rules: main thread only. Only the centre room follows DayPurchased; every room drops its
// subscriptions when its day changes and when destroyed.

#include <optional>
#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::device {
class SkeletonAnimation;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class FountainAnimation;
class RewardItem;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {
class ParallaxZoomer;
}

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

class EgyptDayPrefab;

class RoomBackgroundItem : public ParallaxSnapBackgroundItem {
public:
    using DayConfig = DataResponse::DayConfig;
    static constexpr double ZoomDelay = 1.2;
    static constexpr double OpenDelay = 0.3;
    static constexpr double RewardDelay = 4.0;

    // --- Set in the scene
    foundation::SkinableImage* roomBg = nullptr;
    platform::device::SkeletonAnimation* skeletonAnimation = nullptr;
    ParallaxZoomer* parallaxZoomer = nullptr;
    platform::engine::Object* purchaseContent = nullptr;
    ui::RewardItem* purchaseRewardItem = nullptr;
    // Optional.
    ui::FountainAnimation* fountainAnimation = nullptr;

    // The theme address of "images/calendar/parallax/" + the day's room slug.
    std::string RoomAddress() const;

    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override;
    void OnMove() override;
    void SnappedComplete() override;

protected:
    void OnDestroy() override;

private:
    EgyptDayPrefab* Day() const;
    std::string Prefix() const;
    void ShowReward(const DayConfig& day);
    void OnDayPurchased(const DayConfig& day);
    platform::engine::Task<void> Claim(DayConfig day);
    void ShowRewardStep(const DayConfig& day);
    void OpenRewardPopup(const DayConfig& day);
    void OnDayCollected(const DayConfig& day);

    platform::engine::Subscription _purchased;
    platform::engine::Subscription _collected;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
