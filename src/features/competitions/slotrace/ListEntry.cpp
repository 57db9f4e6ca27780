/*
 * Fills one row of the flag ladder with a level's reward and flag count and leaves the background
 * that fits its state.
 */
#include "features/competitions/slotrace/ListEntry.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/RewardItem.h"

namespace features::competitions::SlotRace {

void ListEntry::Set(const Event::LevelReward& level, bool done) {
    if (auto* item = reward.Get()) {
        item->SetReward(core::data::RewardHelper::ToReward(level.Reward));
    }
    if (auto* label = levelLabel.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::ToChipString(level.Flags));
    }
    // The background that does not apply is destroyed: done removes defaultBg and leaves activeBg.
    // Call Set once per row, as a second call with the other value would remove both.
    if (auto* gone = done ? defaultBg.Get() : activeBg.Get()) {
        platform::engine::Object::Destroy(*gone);
    }
}

}  // namespace features::competitions::SlotRace
