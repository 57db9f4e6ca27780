#include "core/network/requests/purchase/ClosePurchaseResponse.h"

namespace core::network {

std::chrono::seconds PaymentBarStatus::TimeLeft(const foundation::DateTime& serverNow) const {
    const int now = foundation::UnixTime::ToTimestamp(serverNow);
    return std::chrono::seconds(static_cast<std::int64_t>(EndTime) - now);
}

}  // namespace core::network
