#pragma once
// The log channel of the payment box's lines ("[paymentbox] ..."), registered with the feature.

#include <string_view>

namespace features::shop::PaymentBox {

inline constexpr std::string_view LogChannelName = "paymentbox";

}  // namespace features::shop::PaymentBox
