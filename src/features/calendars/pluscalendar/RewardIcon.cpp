/*
 * Passes rewards to icon components by position, hiding icons that have no reward and skipping
 * null entries.
 */
#include "features/calendars/pluscalendar/RewardIcon.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::calendars::PlusCalendar {

namespace {

constexpr std::size_t ShownIcons = 4;

}  // namespace

void RewardIcon::SetReward(const core::data::RewardHelper::Reward& reward) {
    if (rewardItem) {
        rewardItem->SetReward(reward);
    }
}

void FillRewardIcons(const std::vector<RewardIcon*>& icons,
                     const std::vector<core::data::SerializedReward>& rewards) {
    // Bounded by both the limit and the icon list. With six icons and two rewards, icons 0 and 1
    // show, 2 and 3 hide, and 4 and 5 are left untouched.
    for (std::size_t i = 0; i < std::min(ShownIcons, icons.size()); ++i) {
        auto* icon = icons[i];
        if (!icon) {
            continue;
        }
        const bool shown = i < rewards.size();
        icon->GetObject().SetActive(shown);
        if (shown) {
            icon->SetReward(core::data::RewardHelper::ToReward(rewards[i]));
        }
    }
}

}  // namespace features::calendars::PlusCalendar
