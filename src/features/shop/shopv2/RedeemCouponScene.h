#pragma once
// RedeemCouponScene: the coupon popup "shop/v2/scenes/redeemcoupon" (namespace
// features::shop::ShopV2). The player types a code (or the scene parameter "coupon" brings
// one), redeem sends it as typed, and the granted goods appear one after another; the popup
// closes 0.2 s per good plus 3 s after they appeared.
//
// Errors. "used" and "inactive" have their own texts; any other result, an answer without a
// coupon and a failed request show "coupon.coupon_response_error". An error shows for 5 s
// (a new one restarts them) and enables redeem again, with the code left in the input.
//
// Rules: main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/requests/shop/PaymentRedeemCouponRequest.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
class InputField;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace features::shop::ShopV2 {

class RedeemCouponScene : public core::scenes::SceneController {
public:
    RedeemCouponScene();
    ~RedeemCouponScene() override;
    // Those that exist, in the order they were made (the player view reads them).
    static const std::vector<RedeemCouponScene*>& Live();

    static constexpr std::string_view UsedSlug = "coupon.coupon_response_used";
    static constexpr std::string_view InactiveSlug = "coupon.coupon_response_invalid2";
    static constexpr std::string_view ErrorSlug = "coupon.coupon_response_error";

    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> rewardHolder;
    platform::engine::Ref<platform::ui::Button> redeemButton;
    platform::engine::Ref<platform::ui::InputField> inputField;
    platform::engine::Ref<platform::engine::Object> error;
    platform::engine::Ref<ui::LocalizedText> errorLabel;
    platform::engine::Ref<platform::engine::Object> formGroup;
    platform::engine::Ref<platform::engine::Object> successGroup;

    void OnTapRedeem();
    void OnRequestFinished(const core::network::PaymentRedeemCouponResponse& response);
    void OnRequestFailed();
    void ShowError(std::string_view slug);
    void ShowClaimedReward(const std::vector<core::data::SerializedReward>& items);

    // What the popup shows: "" while the form is open, else the result line
    // as plain text ("redeemed | 100 000 Chips, 2 Jokers") or the error slug.
    const std::string& Outcome() const { return _outcome; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    std::string _outcome;
};

}  // namespace features::shop::ShopV2
