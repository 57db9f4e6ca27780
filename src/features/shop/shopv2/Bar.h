#pragma once
// Bar: the payment bar of the purchase-result popup, the simpler, non-interactive form of the
// shop's bar (namespace features::shop::ShopV2). Its points show a check mark once reached, its
// label a countdown to the end of the period, and a bubble over the filler the amount still
// to pay ("currencyAmount").
//
//   bar.Set(*closeAnswer.PaymentBar);        // an enabled status
//
// Once every threshold is reached the bubble may no longer show and the label reads
// "paymentbar.bar_completed". The countdown is a one-second chain of delayed actions on the bar
// that ends when the bar completes or goes.
//
// Rules: main thread only.

#include <optional>
#include <vector>

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}
namespace ui {
class LocalizedText;
class Popup;
}  // namespace ui

namespace features::shop::ShopV2 {

class BarPoint;

class Bar : public platform::engine::Component {
public:
    static constexpr const char* TimerId = "purchasedBarTimer";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> fillerCurrent;
    std::vector<platform::engine::Ref<BarPoint>> points;
    platform::engine::Ref<ui::LocalizedText> timeLabel;
    platform::engine::Ref<ui::Popup> infoPopup;
    platform::engine::Ref<ui::LocalizedText> infoPopupLabel;

    void Set(const core::network::PaymentBarStatus& status);
    const std::optional<core::network::PaymentBarStatus>& Status() const { return _status; }

protected:
    void OnDestroy() override;

private:
    void UpdateTimer();
    void SetComplete();

    std::optional<core::network::PaymentBarStatus> _status;
};

}  // namespace features::shop::ShopV2
