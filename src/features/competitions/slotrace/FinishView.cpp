/*
 * Fills the result view from an optional reward and keeps the continue action until the button is
 * tapped.
 */
#include "features/competitions/slotrace/FinishView.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::competitions::SlotRace {

void FinishView::Activate(const std::optional<Competition2Shared::ClientReward>& reward,
                          std::function<void()> onContinue) {
    _onContinue = std::move(onContinue);
    SwitchViewController::Activate(false);
    if (auto* icon = placeIcon.Get()) {
        icon->GetObject().SetActive(reward.has_value());
        if (reward) {
            icon->SetAddress(std::string(RankImage) + reward->Place);
        }
    }
    if (auto* amount = flagRewardAmount.Get()) {
        // No reward counts as 0 flags, so the label is overwritten and cannot keep an earlier
        // race's number.
        const int flags = reward ? foundation::ExtensionMethods::ToInt(reward->Reward) : 0;
        amount->SetText(core::l10n::CoreExtensionMethods::ToChipString(flags));
    }
}

void FinishView::OnTapContinue() {
    if (_onContinue) {
        // The copy keeps the callable alive while it runs, because the action may lead back to
        // Activate, which replaces _onContinue.
        auto action = _onContinue;
        action();
    }
}

}  // namespace features::competitions::SlotRace
