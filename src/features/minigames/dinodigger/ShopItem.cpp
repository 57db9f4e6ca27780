/*
 * Fills one shop slot from an offer and announces a purchase through an event shared by all slots,
 * so a listener subscribes once and learns from the argument which offer was chosen.
 */
#include "features/minigames/dinodigger/ShopItem.h"

#include "core/l10n/LocalizationManager.h"
#include "platform/ui/Text.h"

namespace features::minigames::DinoDigger {

namespace {

std::string Translated(std::string_view slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running localization manager the key itself is shown.
    return l10n ? l10n->GetTranslatedText(slug) : std::string(slug);
}

}  // namespace

platform::engine::Event<const ShopData&>& ShopItem::OnBuyItem() {
    // Created on the first call and shared from then on.
    static platform::engine::Event<const ShopData&> event;
    return event;
}

std::string ShopItem::GetShovelName(int amount) {
    return Translated(amount > 1 ? "dinodigger.shovels" : "dinodigger.shovel");
}

std::string ShopItem::GetDetectorName(int amount) {
    return Translated(amount > 1 ? "dinodigger.detectors" : "dinodigger.detector");
}

std::string ShopItem::ItemName(const ShopData& offer) {
    const auto name =
        offer.IsShovel() ? GetShovelName(offer.Amount) : GetDetectorName(offer.Amount);
    return std::to_string(offer.Amount) + "x " + name;
}

void ShopItem::Initialize(const std::optional<ShopData>& offer) {
    // An earlier offer and its texts stay as they were.
    if (!offer) {
        return;
    }
    _offer = offer;
    if (auto* text = itemName.Get()) {
        text->SetText(ItemName(*offer));
    }
    if (auto* text = itemPrice.Get()) {
        text->SetText(std::to_string(offer->Price));
    }
    _iconAddress = std::string(IconAddressPrefix) + "/" + offer->Type;
}

void ShopItem::OnTapBuy() {
    if (_offer) {
        // A copy, so a handler that refills this slot during Raise does not change the offer being
        // passed around.
        const auto offer = *_offer;
        OnBuyItem().Raise(offer);
    }
}

}  // namespace features::minigames::DinoDigger
