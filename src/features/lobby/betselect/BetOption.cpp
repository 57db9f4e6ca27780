/*
 * Stores a bet with its two flags, dresses the button to match, and hands the stored bet to the
 * select handler when the button is clicked.
 */
#include "features/lobby/betselect/BetOption.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/Text.h"

namespace features::lobby {

void BetOption::SetBetOption(std::int64_t betAmount, bool isRudevav, bool isLocked) {
    _bet = betAmount;
    _isRudevav = isRudevav;
    _isLocked = isLocked;
    // Label and image may each be missing. The values are stored before these checks, so a click
    // still reports the right bet.
    if (label) {
        label->SetText(core::l10n::CoreExtensionMethods::ToChipString(betAmount));
    }
    if (isRudevav && buttonImage) {
        buttonImage->SetAddress(std::string(isLocked ? LockedRudevavImage : RudevavImage));
    }
    if (isLocked) {
        SetInteractable(false);
    }
}

void BetOption::ActualClick() {
    // A copy: the choice may close the popup that owns this button.
    if (auto select = onSelect) {
        select(_bet);
    }
}

}  // namespace features::lobby
