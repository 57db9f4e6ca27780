#pragma once
// The user-actions calls (namespace features::bonuses::UserActions::Network). Both carry the
// session, are resent on a bad connection and show no error to the player.
//
//   "user-actions/status"   {"action"}                   -> DataResponse
//   "user-actions/perform"  {"action", "rewardGroupId"}  -> DataResponse
//
// An empty action text leaves the field "action" out.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/bonuses/useractions/UserActionsData.h"

namespace features::bonuses::UserActions::Network {

struct EndPoints {
    static constexpr std::string_view Status = "user-actions/status";
    static constexpr std::string_view Perform = "user-actions/perform";
};

class StatusRequest : public core::network::GenericRequest<DataResponse> {
public:
    explicit StatusRequest(const std::string& action);
};

class PerformRequest : public core::network::GenericRequest<DataResponse> {
public:
    // No group id: the field "rewardGroupId" is left out.
    PerformRequest(const std::string& action, std::optional<std::int32_t> rewardGroupId);
};

}  // namespace features::bonuses::UserActions::Network
