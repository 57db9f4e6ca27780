#include "core/network/requests/purchase/ClosePurchaseResponse.h"

#include "core/data/DataManager.h"

namespace core::network {

std::chrono::seconds PaymentBarStatus::TimeLeft() const {
    const int now = foundation::UnixTime::ToTimestamp(data::DataManager::CurrentServerTime());
    return std::chrono::seconds(static_cast<std::int64_t>(EndTime) - now);
}

}  // namespace core::network
