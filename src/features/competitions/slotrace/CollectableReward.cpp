/*
 * Fills one reward slot and switches its buttons between collectable, not collectable and
 * collected. Set keeps a copy of the level's reward, and a later tap reads from it which level to
 * book.
 */
#include "features/competitions/slotrace/CollectableReward.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/RewardItem.h"

namespace features::competitions::SlotRace {

namespace {

// A reference whose object is gone or was never set is skipped, so a scene may leave parts out.
void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

void CollectableReward::Set(const Event::LevelReward& reward, bool collectable) {
    _reward = reward;
    if (auto* item = rewardItem.Get()) {
        item->SetReward(core::data::RewardHelper::ToReward(reward.Reward));
    }
    if (auto* amount = flagAmount.Get()) {
        amount->SetText(core::l10n::CoreExtensionMethods::ToChipString(reward.Flags));
    }
    if (collectable) {
        SetActive(collectButton, true);
        SetActive(inactiveButton, false);
    } else {
        SetActive(activeBg, false);
        SetActive(collectButton, false);
    }
    // Clears the collected state an earlier tap may have left, since a slot can be filled again.
    SetActive(collectedButton, false);
}

void CollectableReward::OnTapCollect() {
    // The buttons change before the booking starts, so the slot shows the collected state without
    // waiting for the answer.
    SetActive(collectButton, false);
    SetActive(collectedButton, true);
    // Before the first Set no level is known, so nothing is booked.
    if (auto* event = Event::Instance(); event && _reward) {
        event->CollectLevelReward(_reward->Level);
    }
}

}  // namespace features::competitions::SlotRace
