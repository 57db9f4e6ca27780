/*
 * Builds the picture's address from the reward's SubType and lets the event choose the variant. A
 * reward without a serialized record gets the bare "mystery_box" name; without an icon or event
 * nothing changes.
 */
#include "features/calendars/dailybonuscalendar/MysteryBoxRewardIconExtension.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableImage.h"

namespace features::calendars::DailyBonusCalendar {

void MysteryBoxRewardIconExtension::SetReward(const Reward& reward) {
    auto* event = Event::Instance();
    if (!icon || !event) {
        return;
    }
    const auto& record = reward.SerializedReward();
    icon->SetAddress(event->GetAssetAddressVariant("images/mysterybox/mystery_box" +
                                                   (record ? record->SubType : std::string())));
}

}  // namespace features::calendars::DailyBonusCalendar
