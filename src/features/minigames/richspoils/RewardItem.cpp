/*
 * Fills one row with its formatted amount and uses picked both as stored state and as the
 * visibility of the markers.
 */
#include "features/minigames/richspoils/RewardItem.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::minigames::RichSpoils {

void RewardItem::Initialize(std::int64_t amount, bool picked) {
    _picked = picked;
    GetObject().SetActive(true);
    if (auto* text = valueTxt.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount));
    }
    // Set in both cases, so a row filled again loses an earlier strike-out.
    for (auto* marker : {background.Get(), line.Get()}) {
        if (marker) {
            marker->SetActive(picked);
        }
    }
}

}  // namespace features::minigames::RichSpoils
