/*
 * Rebuilds the reward views of two containers for each stage shown. Show and OnTapClose both go
 * through Clear, so no views of an earlier stage remain.
 */
#include "features/calendars/pluscalendar/StageRewardDetails.h"

#include "core/data/RewardHelper.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::calendars::PlusCalendar {

namespace {

// A null container is allowed, so a template may leave one out.
void Empty(platform::engine::Object* container) {
    if (!container) {
        return;
    }
    for (auto* child : container->Children()) {
        platform::engine::Object::DestroyImmediate(*child);
    }
}

void Fill(platform::engine::Object* container, StageRewardDetails::RewardBuilder build,
          const std::vector<core::data::SerializedReward>& rewards) {
    if (!container || !build) {
        return;
    }
    for (const auto& reward : rewards) {
        build(*container).SetReward(core::data::RewardHelper::ToReward(reward));
    }
}

}  // namespace

void StageRewardDetails::Show(const Network::Stage& stage) {
    // Needed because Fill only appends; the panel is activated last, once both containers are
    // filled.
    Clear();
    Fill(plusContainer, rewardPrefab, stage.RewardsPlus);
    Fill(freeContainer, rewardPrefab, stage.RewardsFree);
    GetObject().SetActive(true);
}

void StageRewardDetails::Clear() {
    Empty(plusContainer);
    Empty(freeContainer);
}

void StageRewardDetails::OnTapClose() {
    Clear();
    GetObject().SetActive(false);
}

}  // namespace features::calendars::PlusCalendar
