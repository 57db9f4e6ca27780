/*
 * Switches between two subtitles and fills in the reward for the second one.
 */
#include "features/shop/piggybank/Subtitles.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::Piggybank {

void Subtitles::Init(int stage, std::int64_t maxReward) {
    // The test is for exactly 1; 2 and above show the reward line.
    const bool empty = stage == 1;
    if (auto* object = subtitleEmpty.Get()) {
        object->SetActive(empty);
    }
    if (auto* object = subtitleNotEmpty.Get()) {
        object->SetActive(!empty);
    }
    auto* amount = subtitleAmount.Get();
    if (!amount) {
        return;
    }
    amount->SetActive(!empty);
    // The label is looked up below the amount object, which must therefore be set for the reward
    // to be written.
    if (auto* text = amount->GetComponentInChildren<ui::LocalizedText>(true)) {
        text->SetReplacements(
            "amount",
            core::l10n::CoreExtensionMethods::ToChipString(maxReward, false, false, false), "", "");
    }
}

}  // namespace features::shop::Piggybank
