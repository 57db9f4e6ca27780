#pragma once
// EmitterShopCard: a card that advertises another feature (namespace features::shop::ShopV2):
// no amount, and an info button that opens the feature by the package's Id: "payment-box" the
// payment box's info overlay, "plus-pass" the plus calendar's pass scene, "plus-pass-dbc" the
// daily bonus calendar's plus layer. Any other Id logs a highlighted line and binds nothing.
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopCard.h"

namespace ui {
class DefaultButton;
}

namespace features::shop::ShopV2 {

class EmitterShopCard : public ShopCard {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> infoBtn;
    platform::engine::Ref<foundation::SkinableText> infoLabel;

    ui::Clock* BuyButtonFxClock() override;
    foundation::SkinableImage* CardButtonImage() override;
    void Initialize(const CardInitData& init) override;

private:
    platform::engine::Object* ActiveButton() const;
};

}  // namespace features::shop::ShopV2
