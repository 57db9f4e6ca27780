#pragma once
// MysteryBoxRewardIconExtension: draws a calendar mystery box reward ("dbcmysterybox") with
// the theme's picture of its kind, "images/mysterybox/mystery_box" + the reward's SubType
// (namespace features::calendars::DailyBonusCalendar).
//
// Rules: main thread only.

#include "ui/RewardPrefabExtension.h"

namespace foundation {
class SkinableImage;
}

namespace features::calendars::DailyBonusCalendar {

class MysteryBoxRewardIconExtension : public ui::RewardPrefabExtension {
public:
    // --- Set in the template
    foundation::SkinableImage* icon = nullptr;

    void SetReward(const Reward& reward) override;
};

}  // namespace features::calendars::DailyBonusCalendar
