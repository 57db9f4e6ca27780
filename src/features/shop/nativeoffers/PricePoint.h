#pragma once
// One price point of an offer template (namespace features::shop::NativeOffers): PricePoint
// fills the main good, the buy button and the spawned secondary goods; CardPricePoint adds what
// a card shows: the former price, the amount split into number and unit, and the best-value
// mark.
//
//   slot.Initialize(pricePoint, 1);        // moved to sibling position 1
//   card.SetOfferData(pricePoint);
//   card.SetupForCard(isBest);
//   CardPricePoint::ReplaceNumber("9.99 EUR", 4.99);   // "4.990 EUR" with a decimal point
//
// ReplaceNumber. The first "." or "," of the text chooses the pattern: "." writes 3 to 15
// decimals without grouping, "," 1 to 13 decimals with the thousands grouped; both in the
// culture's symbols. Every number of the text (digits, optionally one "." or "," and more
// digits) is replaced by the value so written; the rest of the text stays.
//
// Rules: main thread only. Initialize throws (std::logic_error) without a primary view.

#include <string>

#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "platform/device/locale/NumberFormatInfo.h"
#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class RewardSpawner;
}

namespace features::shop::NativeOffers {

class BuyOfferButton;
class PrimaryOffer;

class PricePoint : public platform::engine::Component {
public:
    // --- Set in the template
    ui::RewardSpawner* rewardSpawner = nullptr;
    BuyOfferButton* buyButton = nullptr;
    PrimaryOffer* primary = nullptr;

    void Initialize(const PricePointData& pricePointData, int index);
    void PlayEnterAnimation();
    void ShowButtonBadge();
};

class CardPricePoint : public PricePoint {
public:
    // --- Set in the template
    platform::ui::Text* offerPointsLabel = nullptr;
    platform::ui::Text* offerCurrencyLabel = nullptr;
    foundation::SkinableText* priceWasLabel = nullptr;
    platform::ui::Image* bestOffer = nullptr;

    void SetOfferData(const PricePointData& data);
    void SetupForCard(bool isBestOffer);
    // In the running localisation's culture (the invariant one without).
    static std::string ReplaceNumber(const std::string& originalString, double newValue);
    static std::string ReplaceNumber(const std::string& originalString, double newValue,
                                     const platform::device::NumberFormatInfo& culture);
};

}  // namespace features::shop::NativeOffers
