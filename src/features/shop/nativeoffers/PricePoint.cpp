/*
 * Turns a price point's data into what its views show. Initialize hands the parts to the main
 * good, the button and the spawner; SetOfferData then reads back the button's price label to build
 * the former price, so it must run after the button has its price. The amount is split over two
 * labels in a way that depends on the kind of good.
 */
#include "features/shop/nativeoffers/PricePoint.h"

#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/PrimaryOffer.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "ui/RewardSpawner.h"

namespace features::shop::NativeOffers {

namespace {

using core::l10n::CoreExtensionMethods;

// Splits on runs of whitespace, so doubled or outer spaces give no empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string ShortChips(std::int64_t amount) {
    // Markup is stripped here, as its tags would otherwise end up in the words that SetOfferData
    // splits off.
    return platform::ui::RichText::Strip(CoreExtensionMethods::ToChipString(amount, false, true));
}

// value with between minDecimals and maxDecimals decimals.
std::string WithDecimals(double value, int minDecimals, int maxDecimals, bool grouped,
                         const platform::device::NumberFormatInfo& culture) {
    std::string text =
        platform::device::NumberFormatter::FormatFixed(value, maxDecimals, culture, grouped);
    // Only zeros past the minimum are cut: 4.99 with 3 to 15 decimals is formatted as
    // 4.990000000000000, the point is at 1, keep is 1 + 1 + 3 = 5, and 4.990 remains. Text without
    // a separator returns as it is, so the zeros of a whole number such as 100 survive.
    const std::size_t point = text.rfind(culture.decimalSeparator);
    if (point == std::string::npos) {
        return text;
    }
    const std::size_t keep = point + culture.decimalSeparator.size() + minDecimals;
    while (text.size() > keep && text.back() == '0') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void PricePoint::Initialize(const PricePointData& pricePointData, int index) {
    GetObject().SetSiblingIndex(static_cast<std::size_t>(index));
    // The main good is the one required part; the button and the spawner may be unset. The sibling
    // move above has already happened when this throws.
    if (!primary || !pricePointData.Primary) {
        throw std::logic_error("price point without a primary view or good");
    }
    primary->Initialize(*pricePointData.Primary);
    if (buyButton) {
        buyButton->Initialize(pricePointData);
    }
    if (rewardSpawner) {
        std::vector<core::data::RewardHelper::Reward> rewards;
        for (const auto& good : pricePointData.Secondaries) {
            rewards.push_back(core::data::RewardHelper::ToReward(good));
        }
        rewardSpawner->SpawnRewards(rewards);
    }
}

void PricePoint::PlayEnterAnimation() {
    if (primary) {
        primary->PlayEnterAnimation();
    }
    if (buyButton) {
        buyButton->PlayEnterAnimation();
    }
}

void PricePoint::ShowButtonBadge() {
    if (buyButton) {
        buyButton->PlayBadgeAnimation();
    }
}

void CardPricePoint::SetOfferData(const PricePointData& data) {
    if (priceWasLabel) {
        priceWasLabel->GetObject().SetActive(data.ShowPriceWas);
        if (data.ShowPriceWas) {
            // The button's text serves as the pattern, which keeps its currency sign and layout;
            // without a label the pattern is empty and so is the result.
            const std::string price = buyButton && buyButton->PriceLabel()
                                          ? buyButton->PriceLabel()->GetText()
                                          : std::string();
            // The stored price is in hundredths: 499 gives 4.99, and an absent one gives 0.
            priceWasLabel->SetText(ReplaceNumber(price, data.WasPriceMobile.value_or(0) / 100.0));
        }
    }
    if (!data.Primary) {
        return;
    }
    const auto reward = core::data::RewardHelper::ToReward(*data.Primary);
    std::string points;
    std::string currency;
    if (reward.Key() == "chips") {
        // The first word is taken as the number and the last as the unit, so a text of the form
        // "1.5 Million" gives "1.5" and "Million". A single word lands in both labels; no words
        // leave both empty.
        const auto parts = Words(ShortChips(reward.Amount()));
        if (!parts.empty()) {
            points = parts.front();
            currency = parts.back();
        }
    } else if (reward.Key() == "vovedaro-wheel-token") {
        points = reward.AmountTextShort();
        currency = content::Translated("native_offer.total_multi_desc1") + "\n" +
                   (data.HighestPayout ? ShortChips(*data.HighestPayout) : std::string()) + " " +
                   content::Translated("rewards.chips");
    } else {
        // 999 is still written in full; 1000 is the first amount in short form.
        points = reward.Amount() > 999 ? reward.AmountTextShort() : reward.AmountText();
        currency = reward.Name();
    }
    if (offerPointsLabel) {
        offerPointsLabel->SetText(points);
    }
    if (offerCurrencyLabel) {
        offerCurrencyLabel->SetText(currency);
    }
}

void CardPricePoint::SetupForCard(bool isBestOffer) {
    if (buyButton) {
        buyButton->GetObject().SetActive(true);
        buyButton->ShowBadge(false);
    }
    if (bestOffer) {
        bestOffer->GetObject().SetActive(isBestOffer);
    }
}

std::string CardPricePoint::ReplaceNumber(const std::string& originalString, double newValue) {
    auto* localization = core::l10n::LocalizationManager::Running();
    const auto culture = localization ? localization->CultureInfo() : nullptr;
    return ReplaceNumber(
        originalString, newValue,
        culture ? culture->NumberFormat() : platform::device::NumberFormatInfo::Invariant());
}

std::string CardPricePoint::ReplaceNumber(const std::string& originalString, double newValue,
                                          const platform::device::NumberFormatInfo& culture) {
    const std::size_t separator = originalString.find_first_of(".,");
    const bool comma = separator != std::string::npos && originalString[separator] == ',';
    const std::string number = comma ? WithDecimals(newValue, 1, 13, true, culture)
                                     : WithDecimals(newValue, 3, 15, false, culture);
    // Digits, separator and decimals match as one number, so "9.99 EUR" gets one replacement, not
    // two. The pattern is compiled once, on the first call.
    static const std::regex Numbers(R"(\d+([.,]\d+)?)");
    return std::regex_replace(originalString, Numbers, number);
}

}  // namespace features::shop::NativeOffers
