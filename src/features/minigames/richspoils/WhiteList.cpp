/*
 * Fills the reward list from the event's record: the item at each index takes the reward at the
 * same index and is told whether that amount has been picked. An update brought by a pick can also
 * play the marker sound.
 */
#include "features/minigames/richspoils/WhiteList.h"

#include <algorithm>

#include "features/minigames/richspoils/RewardItem.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsLogChannel.h"
#include "features/minigames/richspoils/SoundController.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

void WhiteList::UpdateItems() {
    const auto* event = Event::Instance();
    // Without rewards the items stay as they were, not cleared.
    if (!event || !event->Data() || event->Data()->Rewards.empty()) {
        return;
    }
    const auto& record = *event->Data();
    // A mismatch with Max is only logged; the loop below goes by the sizes of items and Rewards.
    if (static_cast<int>(items.size()) != record.Max) {
        foundation::Log::Warning("Items count doesn't match Event Max value", LogChannelName);
    }
    if (record.ModifiedBy == ModifiedBy::SetPicked && !_preventSfxLoop) {
        SoundController::Play(SfxMapping::ListMarker, false);
        _preventSfxLoop = true;
    } else {
        _preventSfxLoop = false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        if (!item) {
            continue;
        }
        // Surplus items are hidden: with 10 items and 8 rewards, indexes 8 and 9 go.
        if (i >= record.Rewards.size()) {
            item->GetObject().SetActive(false);
            continue;
        }
        const auto amount = record.Rewards[i];
        bool picked = false;
        // Picks are matched by amount against the mapping's values, not its keys; without a
        // mapping every item counts as unpicked.
        if (record.RewardMapping) {
            picked = std::any_of(record.RewardMapping->begin(), record.RewardMapping->end(),
                                 [amount](const auto& entry) { return entry.second == amount; });
        }
        item->Initialize(amount, picked);
    }
}

}  // namespace features::minigames::RichSpoils
