#pragma once
// BuyOfferButton: the buy button of an offer's price point (namespace
// features::shop::NativeOffers). Bound to the price point's store tier, item slug
// (UniqueOfferId) and cart id, it shows the store's price and buys on a tap like any
// ui::BuyButton; its badge shows the total bonus ("amount") from 1 % on and is hidden below.
//
//   button.Initialize(pricePoint);   // hidden until PlayEnterAnimation
//
// Rules: main thread only.

#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "ui/BuyButton.h"

namespace platform::ui {
class Image;
}
namespace ui {
class ImageFX;
class LocalizedText;
}  // namespace ui

namespace features::shop::NativeOffers {

class BuyOfferButton : public ui::BuyButton {
public:
    // --- Set in the template
    ui::LocalizedText* percentageTxt = nullptr;
    platform::ui::Image* background = nullptr;
    platform::ui::Image* badge = nullptr;

    void Initialize(const PricePointData& pricePointData);
    void PlayEnterAnimation();
    // Plays the badge's image effect (one is added when the badge has none).
    void PlayBadgeAnimation();
    void ShowBadge(bool shown);
    bool BadgeShown() const;
};

}  // namespace features::shop::NativeOffers
