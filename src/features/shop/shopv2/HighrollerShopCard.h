#pragma once
// HighrollerShopCard: the high-roller package's card (namespace features::shop::ShopV2). Its
// amounts, extras, price and cart come from the first high-roller price point; its background
// is the high roller's own ("shop-tiles/backgrounds/highroller/highroller-med.png") or, for
// a player who is not a high roller, the info background with an info button that opens
// "highroller/scenes/HighrollerInfo". Without the price point it logs an error and stays as
// the base set-up made it.
//
// Rules: main thread only.

#include <string_view>

#include "features/shop/shopv2/ShopCard.h"

namespace ui {
class DefaultButton;
}

namespace features::shop::ShopV2 {

class HighrollerShopCard : public ShopCard {
public:
    static constexpr std::string_view HighrollerInfoSceneAddress =
        "highroller/scenes/HighrollerInfo";

    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> infoBtn;

    static bool IsUserHighroller();
    void Initialize(const CardInitData& init) override;
    void UpdateCardTitle() override;
    // The background of a high roller or of another player, plain or localised.
    static std::string HighrollerBackgroundPath(bool highroller, bool localized);

protected:
    void UpdateCardBackground() override;

private:
    platform::engine::Subscription _failed;
};

}  // namespace features::shop::ShopV2
