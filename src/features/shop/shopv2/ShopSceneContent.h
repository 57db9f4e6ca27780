#pragma once
// The shop scene's compiled-in list (namespace features::shop::ShopV2): the horizontal card
// list with its loader, the divider and small-card holder templates, and the card templates
// of every category (each size and sub-type the backend sends, the plain offer template before
// the native-offer one).

#include <vector>

namespace platform::engine {
class Object;
}

namespace features::shop::ShopV2 {

class ShopScene;
struct ShopCategoryAssets;

std::vector<ShopCategoryAssets> BuildShopAssets();

// Fills the scene's list settings under window.
void BuildShopCardList(platform::engine::Object& window, ShopScene& scene);
// The row of category buttons with the voucher button, above the list.
void BuildShopSideMenu(platform::engine::Object& window, ShopScene& scene);
// The sale banner below the list, hidden until a category with a sale is selected.
void BuildSaleInfo(platform::engine::Object& window, ShopScene& scene);

}  // namespace features::shop::ShopV2
