/*
 * Places the filler and bubble of a payment bar and keeps its countdown running. Set stores the
 * status, fills the points and starts UpdateTimer, which reschedules itself from that stored
 * status. Without a next goal both end in SetComplete, which stops the chain.
 */
#include "features/shop/shopv2/Bar.h"

#include "features/shop/shopv2/BarPoint.h"
#include "features/shop/shopv2/PaymentBarFormat.h"
#include "features/shop/shopv2/RectOf.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/Popup.h"

namespace features::shop::ShopV2 {

void Bar::Set(const core::network::PaymentBarStatus& status) {
    _status = status;
    std::vector<double> markers;
    for (std::size_t i = 0; i < status.Thresholds.size() && i < points.size(); ++i) {
        auto* point = points[i].Get();
        // Stopping at the first missing point, rather than skipping it, keeps markers[i] paired
        // with Thresholds[i] for the filler calculation.
        if (!point) {
            break;
        }
        point->Set(status, status.Thresholds[i]);
        markers.push_back(point->AnchoredX());
    }
    const double fillerX = PaymentBarFormat::FillerOffset(status.Thresholds, markers);
    if (auto* filler = RectOf(fillerCurrent)) {
        filler->SetAnchoredPosition({fillerX, filler->AnchoredPosition().y});
    }
    const auto* goal = PaymentBarFormat::NextGoal(status);
    if (!goal) {
        SetComplete();
        return;
    }
    if (auto* label = infoPopupLabel.Get()) {
        label->SetReplacements(
            "currencyAmount",
            PaymentBarFormat::PriceText(status.PriceFormat, goal->Difference, goal->CurrencySymbol),
            "", "");
    }
    if (auto* bubble = infoPopup.Get()) {
        bubble->SetShowAble(true);
        // The bubble takes the filler's x and keeps its own height.
        auto& rect = platform::ui::EnsureRect(bubble->GetObject());
        rect.SetAnchoredPosition({fillerX, rect.AnchoredPosition().y});
    }
    UpdateTimer();
}

void Bar::UpdateTimer() {
    // Dropping the pending tick first means that a second Set replaces the countdown instead of
    // starting another chain beside it.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, TimerId);
    if (!_status) {
        return;
    }
    if (!PaymentBarFormat::NextGoal(*_status)) {
        SetComplete();
        return;
    }
    if (auto* label = timeLabel.Get()) {
        label->SetTranslationSlug("paymentbar.bar_time_still");
        label->SetSuffix(" " + PaymentBarFormat::TimeLeftText(*_status));
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, TimerId, foundation::Action(this, &Bar::UpdateTimer), 1.0);
}

// The suffix is cleared because it still holds the last remaining time, which would otherwise
// trail the completed text. A later Set with an open goal lets the bubble show again.
void Bar::SetComplete() {
    if (auto* bubble = infoPopup.Get()) {
        bubble->SetShowAble(false);
    }
    if (auto* label = timeLabel.Get()) {
        label->SetSuffix("");
        label->SetTranslationSlug("paymentbar.bar_completed");
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

void Bar::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::shop::ShopV2
