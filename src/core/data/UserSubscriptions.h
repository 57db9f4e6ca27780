#pragma once
// UserSubscriptions: the player's two subscriptions (daily chips and daily jokers) as the
// heartbeat last reported them, held by the user data. Setting one marks the user data dirty,
// so that its listeners hear of it at its next publication.
//
// Rules: main thread only. Made by the user data it belongs to and never outlives it.

#include <optional>

#include "core/network/requests/session/HeartbeatResponse.h"

namespace core::data::Data {

class UserData;

class UserSubscriptions {
public:
    using SubscriptionData = network::HeartbeatResponse::SubscriptionData;

    explicit UserSubscriptions(UserData& owner) : _owner(owner) {}
    UserSubscriptions(const UserSubscriptions&) = delete;
    UserSubscriptions& operator=(const UserSubscriptions&) = delete;

    const std::optional<SubscriptionData>& ChipsSubscription() const { return _chips; }
    const std::optional<SubscriptionData>& JokersSubscription() const { return _jokers; }

    void SetChipsSubscription(std::optional<SubscriptionData> data);
    void SetJokersSubscription(std::optional<SubscriptionData> data);

private:
    UserData& _owner;
    std::optional<SubscriptionData> _chips;
    std::optional<SubscriptionData> _jokers;
};

}  // namespace core::data::Data
