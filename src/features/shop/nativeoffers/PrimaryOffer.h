#pragma once
// The main good of a price point in an offer template (namespace
// features::shop::NativeOffers): PrimaryOffer shows the amount under a slug chosen by the
// good's key ("native_offer.joker_amount", "native_offer.loyalty_amount", else
// "native_offer.chips_amount"); WasAmountDisplay shows the former amount under the same slug,
// its content only when the good has one.
//
//   primary.Initialize(*pricePoint.Primary);   // hidden until PlayEnterAnimation
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Image;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::NativeOffers {

class WasAmountDisplay : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* wasChipsAmount = nullptr;
    platform::engine::Object* content = nullptr;

    void UpdateView(const PrimaryOfferData& data, const std::string& wasChipsSlug);
};

class PrimaryOffer : public platform::engine::Component {
public:
    // --- Set in the template
    WasAmountDisplay* wasAmount = nullptr;
    ui::LocalizedText* chipsAmount = nullptr;
    platform::ui::Image* stroke = nullptr;

    // The text slug for a good's key.
    static std::string_view AmountSlug(std::string_view rewardKey);
    void Initialize(const PrimaryOfferData& data);
    void PlayEnterAnimation();
};

}  // namespace features::shop::NativeOffers
