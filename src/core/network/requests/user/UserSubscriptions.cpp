#include "core/network/requests/user/UserSubscriptions.h"

#include <utility>

#include "core/data/UserData.h"

namespace core::network {

void UserSubscriptions::SetChipsSubscription(std::optional<SubscriptionData> data) {
    _chips = std::move(data);
    _owner.Dirty();
}

void UserSubscriptions::SetJokersSubscription(std::optional<SubscriptionData> data) {
    _jokers = std::move(data);
    _owner.Dirty();
}

}  // namespace core::network
