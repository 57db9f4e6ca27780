#pragma once
// ShopScene: the shop overlay "shop/v2/scenes/shopv2" (namespace features::shop::ShopV2). Until
// the card list lands it is a frame with a close button, the payment bar and the voucher
// button, which shows only with the remote setting features/shop/allow-coupon-redeem and opens
// the coupon popup with an empty code. The scene parameter "goto" (a ShopCategory) names the
// start category; without it the shop starts on hot deals.
//
// Data. Opening asks the feature for fresh data and shows what it holds at once. Every shop
// load whose payment bar is enabled shows and sets the bar. The first load (since opening, or
// since the reload after a purchase-result popup) whose bar lists earned rewards opens the
// payment-bar bonus popup with them; later loads, such as those that follow each collect,
// only refresh the bar.
//
// The statics are what the shop's parts read of the open scene: ShowHotDealBadges is true only
// while a live shop scene has showBadgeOnHotDeals on; the two sale flags keep the last marking
// of the hot deals, also after the scene has closed.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Button;
}
namespace core::network {
struct ShopInitDataResponse;
}

namespace features::shop::ShopV2 {

class ShopPaymentBar;

// The kind of a collected daily shop bonus.
enum class BonusType { Chips = 0, Jokers = 1, Spins = 2 };

class ShopScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    bool showBadgeOnHotDeals = true;
    platform::engine::Ref<platform::ui::Button> voucherButton;
    platform::engine::Ref<ShopPaymentBar> paymentBar;

    static bool ShowHotDealBadges();
    static inline bool HotDealHasChipsSale = false;
    static inline bool HotDealHasJokerSale = false;

    ShopCategory StartCategory() const { return _startCategory; }
    void OnTapCouponButton();
    void OnShopDataLoaded(const core::network::ShopInitDataResponse* data);
    // After a purchase-result popup: the bar's rest view and fresh data.
    void ReloadShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void InitializeVoucherButton();

    static inline platform::engine::Ref<ShopScene> _instance;
    ShopCategory _startCategory = ShopCategory::HotDeals;
    bool _bonusShown = false;
    platform::engine::Subscription _shopDataLoaded;
    platform::engine::Subscription _purchasedLayerDisplayed;
};

}  // namespace features::shop::ShopV2
