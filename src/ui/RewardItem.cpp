/*
 * Builds a reward's amount and name texts from the template's switches and writes them to the
 * labels. The order of the steps matters, as each works on what the one before left: a zero amount
 * is emptied first, then the name may replace it, then the two may be joined.
 */
#include "ui/RewardItem.h"

#include <utility>

#include "foundation/assets/SkinableText.h"
#include "platform/ui/RichText.h"

namespace ui {

void RewardItem::SetText(const RewardData& reward) {
    const std::string name = reward.Name();
    std::string shownAmount = longAmount ? reward.AmountText() : reward.AmountTextShort();
    // Chip texts carry markup: "<nobr>0</nobr>" is a zero too.
    if (platform::ui::RichText::Strip(shownAmount) == "0") {
        shownAmount.clear();
    }
    std::string shownName = name;
    if (showNameInAmountIfZero && shownAmount.empty()) {
        shownAmount = name;
    }
    if (addAmountBeforeNameOnlyChips && reward.Key() == "chips") {
        shownName = shownAmount + " " + shownName;
    }
    if (showNameAfterAmount) {
        shownAmount += " " + name;
    }
    if (!swapNameWithAmount) {
        // For chips with amount "500", name "Chips" and both joining switches on, both texts read
        // "500 Chips", so the amount label is emptied.
        SetAmountText(shownAmount == shownName ? std::string() : shownAmount);
        SetNameText(shownName);
    } else {
        SetAmountText(name);
        SetNameText(shownAmount == name ? std::string() : shownAmount);
    }
}

void RewardItem::SetAmountText(std::string text) {
    if (amount) {
        amount->SetText(std::move(text));
    }
}

void RewardItem::SetNameText(std::string text) {
    if (itemName) {
        itemName->SetText(std::move(text));
    }
}

}  // namespace ui
