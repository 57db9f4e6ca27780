#pragma once
// ShopCategoryDivider: the divider that opens a category in the shop's card list (namespace
// features::shop::ShopV2), labelled "shop.side_nav_button_title_" + the category's suffix.
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class ShopCategoryDivider : public platform::engine::Component {
public:
    static constexpr const char* SlugPrefix = "shop.side_nav_button_title_";

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> label;

    void SetLabel(ShopCategory category);
};

}  // namespace features::shop::ShopV2
