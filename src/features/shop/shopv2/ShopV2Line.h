#pragma once
// ShopV2Line: what the headless player view shows of the shop (namespace
// features::shop::ShopV2):
//   "Shop data: 11 items | prices 11/11 | sale chips x1.5"   after each answer and price load
//   "Shop button: chips x1.5" / "Shop button: normal"        when the first button's look changes
//   "Coupon: redeemed | 100 000 Chips, 2 Jokers"             when the coupon popup shows a result
//   "Shop | chips: Chips 250 000 (0.99 EUR), ..."             per category, after each build
//                                                            (bonus cards "(free)" or
//                                                            "(next in 01:29)")
//   "Shop category: chips"                                   when the side menu's selection
//                                                            changes
//   "Sale banner: chips x1.5"                                when the banner shows a sale

#include "platform/engine/Event.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::ShopV2 {

class Feature;
class ShopScene;

class ShopV2Line : public ui::player::PlayerLine {
public:
    explicit ShopV2Line(ui::player::Write write);
    void Update();

private:
    void WriteBuild(const ShopScene& scene);
    void Follow(Feature& feature);
    void WriteShopData(Feature& feature);
    void UpdateButton();
    void UpdateCoupon();

    Feature* _followed = nullptr;
    platform::engine::Subscription _dataLoaded;
    platform::engine::Subscription _pricesLoaded;
    platform::engine::Subscription _built;
    platform::engine::Subscription _categorySelected;
    platform::engine::Subscription _saleShown;
    ui::player::LastLine _lastButton;
    ui::player::LastLine _lastCoupon;
};

}  // namespace features::shop::ShopV2
