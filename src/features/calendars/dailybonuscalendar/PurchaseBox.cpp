/*
 * Draws one offer from a shop item and two flags, where bought takes precedence over disabled.
 */
#include "features/calendars/dailybonuscalendar/PurchaseBox.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

void PurchaseBox::Initialize(int index, const DataResponse::ShopItem& shopItem, bool isBought,
                             bool isDisabled) {
    using core::l10n::CoreExtensionMethods;
    _index = index;
    // Kept as a copy, so the box does not depend on the caller's data staying alive.
    _shopItem = shopItem;
    if (title) {
        title->SetReplacements(
            "amount", CoreExtensionMethods::ToChipString(shopItem.ChipsTotal, false, true), "", "");
    }
    if (subTitle) {
        // The second amount is the remainder: a total of 500 with 300 in chips only leaves 200 as
        // otherChips.
        subTitle->SetReplacements(
            "chipsOnly", CoreExtensionMethods::ToChipString(shopItem.ChipsOnlyTotal), "otherChips",
            CoreExtensionMethods::ToChipString(shopItem.ChipsTotal - shopItem.ChipsOnlyTotal));
    }
    if (checkmark) {
        checkmark->SetActive(isBought);
    }
    if (buyButton) {
        // The price is requested only for a box that can be bought; in the other states the button
        // is hidden and keeps its former data.
        const bool offered = !isBought && !isDisabled;
        buyButton->GetObject().SetActive(offered);
        if (offered) {
            buyButton->SetBaseDataAndRetrievePrice(shopItem.MobileUsdPrice, shopItem.Slug, "");
        }
    }
    if (group) {
        // A box that is both bought and disabled stays fully opaque; PlusScene passes both flags
        // as true for a bought single offer.
        group->SetAlpha(!isBought && isDisabled ? DisabledOpacity : 1.0);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
