/*
 * Puts three amounts from the current bingo event on the page each time it is enabled, and turns
 * the two taps into StartBingo calls that differ only in their flag. Both paths fetch the event
 * anew instead of keeping it, and do nothing while there is none.
 */
#include "features/minigames/blitzbingo/PlayableView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "foundation/assets/SkinableText.h"

namespace features::minigames::BlitzBingo {

namespace {

using core::l10n::CoreExtensionMethods;

}  // namespace

void PlayableView::OnEnable() {
    SwitchViewController::OnEnable();
    const auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    // Each label is looked up on its own, so one that is unset is skipped and the others still get
    // their text.
    if (auto* label = rewardAmount.Get()) {
        label->SetText(CoreExtensionMethods::ToChipString(event->PayoutBingoAmount(), false, true));
    }
    if (auto* label = rewardUpgradeAmount.Get()) {
        label->SetText(
            CoreExtensionMethods::ToChipString(event->UpgradedPayoutBingoAmount(), false, true));
    }
    if (auto* label = rewardUpgradeCost.Get()) {
        label->SetText(CoreExtensionMethods::ToChipString(event->UpgradeCost(), true));
    }
}

void PlayableView::OnTapPlay() {
    if (auto* event = BlitzBingoEvent::Instance()) {
        event->StartBingo(false);
    }
}

void PlayableView::OnTapWager() {
    if (auto* event = BlitzBingoEvent::Instance()) {
        event->StartBingo(true);
    }
}

}  // namespace features::minigames::BlitzBingo
