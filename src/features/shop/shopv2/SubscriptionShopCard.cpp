/*
 * Turns a base shop card into a subscription card by overwriting parts of it after the common
 * set-up. Initialize checks the data, notes whether it is a joker or chips subscription, and then
 * sets header, descriptions, total, buy button and badge in turn. The joker flag chooses the slugs
 * and the number format, so it has to be set before any text is written.
 */
#include "features/shop/shopv2/SubscriptionShopCard.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "features/shop/shopv2/TextSecondaries.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using core::l10n::CoreExtensionMethods;

// Falls back to the bare slug, without the replacement, when no LocalizationManager is running.
std::string Translated(std::string_view slug,
                       const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, replacement) : std::string(slug);
}

}  // namespace

// The cast is done once and its result kept, even when it is null. cardSecondaries must therefore
// be set before the first call, as a later change to it is not noticed.
TextSecondaries* SubscriptionShopCard::TxtSecondaries() {
    if (!_secondariesLooked) {
        _secondariesLooked = true;
        _txtSecondaries = dynamic_cast<TextSecondaries*>(cardSecondaries.Get());
    }
    return _txtSecondaries.Get();
}

void SubscriptionShopCard::Initialize(const CardInitData& init) {
    // The base set-up runs first: the checks below read _data, and the texts and button written
    // here must come after the common ones to last.
    ShopCard::Initialize(init);
    if (_data.Subscription.Type.empty()) {
        foundation::Log::Error(
            "Cannot Initialize a subscription shopCard: Data.subscription must be not null!",
            LogChannelName);
        return;
    }
    // One of the two values is enough to go on. A missing Total is later shown as 0, and a missing
    // PerDay counts as 0 in the descriptions.
    if (!_data.Meta.Total && !_data.Meta.PerDay) {
        foundation::Log::Error(
            "Cannot Initialize a subscription shopCard: Data.Meta must be not null!",
            LogChannelName);
        return;
    }
    // Any type other than "dlb-joker" is treated as a chips subscription.
    _isJokerSubscription = _data.Subscription.Type == "dlb-joker";
    if (auto* header = wasAmountTxt.Get()) {
        // The header borrows the old-amount text, so its object is switched on explicitly before
        // the text is set.
        header->GetObject().SetActive(true);
        header->SetText(Translated(_isJokerSubscription ? "shop.daily_bonus_header_joker"
                                                        : "shop.daily_bonus_header_chips"));
    }
    SetDescriptions();
    if (auto* amount = amountTxt.Get()) {
        amount->SetText(CoreExtensionMethods::ToChipString(_data.Meta.Total.value_or(0)));
    }
    if (auto* button = buyButton.Get()) {
        // A missing PriceTier is passed as 0.
        button->SetBaseDataSubscription(_data.PriceTier.value_or(0), _data.Id, _data.ItemSlug);
    }
    if (auto* badge = bonusBadge.Get()) {
        badge->SetVisibility(false);
    }
}

void SubscriptionShopCard::SetDescriptions() {
    auto* secondaries = TxtSecondaries();
    if (!secondaries) {
        return;
    }
    const std::int64_t perDay = _data.Meta.PerDay.value_or(0);
    // Only amounts above 1 take the plural slugs; 0 and 1 use the singular ones.
    const bool plural = perDay > 1;
    // Jokers are written as a plain number, chips through ToChipString. With 5 jokers per day the
    // short text uses "shop.daily_bonus_desc_joker_plural" and the amount "5".
    const std::string amount = _isJokerSubscription
                                   ? std::to_string(perDay)
                                   : CoreExtensionMethods::ToChipString(perDay, false, true);
    if (auto* text = secondaries->shortDescription.Get()) {
        const char* slug =
            _isJokerSubscription
                ? (plural ? "shop.daily_bonus_desc_joker_plural" : "shop.daily_bonus_desc_joker")
                : (plural ? "shop.daily_bonus_desc_chips_plural" : "shop.daily_bonus_desc_chips");
        text->SetText(Translated(slug, core::l10n::TextReplacement("amount", amount)));
    }
    if (auto* text = secondaries->longDescription.Get()) {
        // The long text takes two replacements, and the currency word is itself translated first,
        // in the singular or plural that fits perDay.
        core::l10n::TextReplacement replacement("dailyAmount", amount);
        replacement.AddOrReplace(
            "currency",
            Translated(_isJokerSubscription
                           ? (plural ? "shop.currency_joker_plural" : "shop.currency_joker")
                           : (plural ? "shop.currency_chips_plural" : "shop.currency_chips")));
        text->SetText(Translated(_isJokerSubscription ? "shop.daily_bonus_desc2_joker"
                                                      : "shop.daily_bonus_desc2_chips",
                                 replacement) +
                      "\n");
    }
}

// The caller's flag is ignored and the base is always told to hide all extras.
void SubscriptionShopCard::GenerateExtra(bool) {
    ShopCard::GenerateExtra(true);
}

}  // namespace features::shop::ShopV2
