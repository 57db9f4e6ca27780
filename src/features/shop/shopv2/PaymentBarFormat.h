#pragma once
// PaymentBarFormat: the texts and the filler position that both payment bars (the shop's
// ShopPaymentBar and the purchase-result popup's Bar) draw from a PaymentBarStatus (namespace
// features::shop::ShopV2::PaymentBarFormat).
//
//   PriceText("{{price}} {{currency}}", "5.01", "€");          // "5.01 €"
//   FillerOffset(status.Thresholds, {100, 300, 500});          // 183.2 for 100 / 40 / 0
//
// A format without placeholders is returned as it stands. Thresholds beyond the last marker
// are ignored.

#include <chrono>
#include <string>
#include <vector>

#include "core/network/requests/purchase/ClosePurchaseResponse.h"

namespace features::shop::ShopV2::PaymentBarFormat {

using Threshold = core::network::PaymentBarStatus::StatusThreshold;

// The filler stops this far before and after each marker.
inline constexpr double MarkerMargin = 16;

// The format with every "{{price}}" replaced by price and every "{{currency}}" by currency.
std::string PriceText(const std::string& format, const std::string& price,
                      const std::string& currency);
// The first threshold with Progress below 100; nullptr when all are reached.
const Threshold* NextGoal(const core::network::PaymentBarStatus& status);
// The filler's anchored x over markers at markerX (one per threshold, left to right): the last
// threshold with progress places it between its marker and the one before.
double FillerOffset(const std::vector<Threshold>& thresholds, const std::vector<double>& markerX);
// "<short chip amount> <type>", or "<n> <joker word>" for jokers; an amount that is not a
// number counts as 0.
std::string RewardName(const std::string& type, const std::string& amountText);
// The period's time left as readable hours, minutes and seconds (two parts at most).
std::string TimeLeftText(const core::network::PaymentBarStatus& status);

}  // namespace features::shop::ShopV2::PaymentBarFormat
