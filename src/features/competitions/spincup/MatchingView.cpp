/*
 * Writes the wallet's trophies when the view is activated; the amount then stays as it is until
 * the next activation.
 */
#include "features/competitions/spincup/MatchingView.h"

#include "features/competitions/spincup/TrophyLabel.h"
#include "platform/ui/Text.h"

namespace features::competitions::SpinCup {

void MatchingView::OnTapShop() {
    OpenTrophyShop();
}

void MatchingView::OnActivated(bool /*wasInstant*/) {
    if (auto* label = amountLabel.Get()) {
        label->SetText(WalletTrophyText());
    }
}

}  // namespace features::competitions::SpinCup
