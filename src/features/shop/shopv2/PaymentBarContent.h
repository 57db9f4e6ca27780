#pragma once
// The payment bar's compiled-in content (namespace features::shop::ShopV2): the shop's bar,
// which the shop frame places, the purchase-result popup "shop/Scenes/Purchased/Purchased" and
// the bonus popup "shop/Scenes/PaymentBarBonus/PaymentBarBonus".

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::shop::ShopV2 {

class ShopPaymentBar;

// The bar, under parent at anchored y (its collapsed rest place).
ShopPaymentBar& BuildShopPaymentBar(platform::engine::Object& parent, double y);

void RegisterPaymentBarContent(std::vector<std::string> skinLabels);

}  // namespace features::shop::ShopV2
