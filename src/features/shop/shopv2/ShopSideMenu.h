#pragma once
// ShopSideMenu: the column of category buttons beside the shop's card list, with the voucher
// button (namespace features::shop::ShopV2). A tap on a button selects it and raises
// OnSelectCategory (the scene scrolls there) and then ButtonSelected (the scene pops the
// category's sale badges, the sale banner follows); a selection by the scene
// (SelectButtonImmediately, as the player scrolls) raises only ButtonSelected. Exactly one
// button is selected once the menu has started. Every Updated of the shop feature refreshes
// the buttons' sales. The voucher button shows only with the remote setting
// features/shop/allow-coupon-redeem and opens the coupon popup with an empty code.
//
//   menu.Initialize(ShopCategory::Chips);
//   menu.SelectButtonImmediately(ShopCategory::Joker, false);   // ButtonSelected only
//
// Rules: main thread only.

#include <optional>
#include <vector>

#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Button;
}

namespace features::shop::ShopV2 {

class ShopSideMenuButton;

class ShopSideMenu : public platform::engine::Component {
public:
    static inline platform::engine::Event<ShopCategory> OnSelectCategory;
    static inline platform::engine::Event<ShopSideMenuButton&> ButtonSelected;

    // --- Set in the scene
    std::vector<platform::engine::Ref<ShopSideMenuButton>> buttons;
    platform::engine::Ref<platform::ui::Button> voucherBtn;

    void Initialize(ShopCategory startSelected);
    // The first button of the category; none for None or a category without a button.
    ShopSideMenuButton* Button(ShopCategory category) const;
    // The selected button's category; none while no button is selected.
    std::optional<ShopCategory> ActiveCategory() const;
    void SelectButtonImmediately(ShopCategory category, bool forceSelect);
    void UpdateSelectedButton(ShopSideMenuButton& button, bool triggerEvent);
    void ShopDataUpdated();
    void OnTapCouponButton();

protected:
    void OnDestroy() override;

private:
    void UnselectCurrent();

    platform::engine::Ref<ShopSideMenuButton> _selectedButton;
    platform::engine::Subscription _tapButton;
    platform::engine::Subscription _featureUpdated;
};

}  // namespace features::shop::ShopV2
