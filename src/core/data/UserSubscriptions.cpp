/*
 * Replaces the stored subscription, where an empty optional clears it, and marks the owner even
 * when the value is the same.
 */
#include "core/data/UserSubscriptions.h"

#include <utility>

#include "core/data/UserData.h"

namespace core::data::Data {

void UserSubscriptions::SetChipsSubscription(std::optional<SubscriptionData> data) {
    _chips = std::move(data);
    _owner.Dirty();
}

void UserSubscriptions::SetJokersSubscription(std::optional<SubscriptionData> data) {
    _jokers = std::move(data);
    _owner.Dirty();
}

}  // namespace core::data::Data
