/*
 * Writes the amount, formatted by ToChipString, into the label; without a label the call does
 * nothing.
 */
#include "features/minigames/xmaslottery/HomeView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"

namespace features::minigames::XmasLottery {

void HomeView::UpdateView(std::int32_t amount) {
    if (auto* label = amountTxt.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount));
    }
}

}  // namespace features::minigames::XmasLottery
