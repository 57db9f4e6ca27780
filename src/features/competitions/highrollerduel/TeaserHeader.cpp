/*
 * Shows or hides the bonus holder together with its formatted chip amount, and passes info taps on
 * to the event.
 */
#include "features/competitions/highrollerduel/TeaserHeader.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::competitions::HighrollerDuel {

void TeaserHeader::Clear() {
    if (auto* holder = bonusHolder.Get()) {
        holder->SetActive(false);
    }
}

void TeaserHeader::SetBonusAmount(std::int32_t amount) {
    if (auto* holder = bonusHolder.Get()) {
        // The holder is shown for any amount, 0 included; only Clear hides it, leaving the old
        // text in place.
        holder->SetActive(true);
    }
    if (auto* text = bonusText.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount, false));
    }
}

void TeaserHeader::OnTapInfo() {
    Event::OpenInfoScene(true);
}

}  // namespace features::competitions::HighrollerDuel
