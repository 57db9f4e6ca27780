/*
 * Builds the two user-action calls by passing the endpoint to the base request and adding only the
 * fields that have a value, so an empty action or a missing group id is not sent as a blank.
 */
#include "features/bonuses/useractions/UserActionsRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::bonuses::UserActions::Network {

StatusRequest::StatusRequest(const std::string& action)
    : GenericRequest(std::string(EndPoints::Status), true, true, false) {
    if (!action.empty()) {
        AddField("action", foundation::json::Value(action));
    }
}

PerformRequest::PerformRequest(const std::string& action, std::optional<std::int32_t> rewardGroupId)
    : GenericRequest(std::string(EndPoints::Perform), true, true, false) {
    if (!action.empty()) {
        AddField("action", foundation::json::Value(action));
    }
    // Tests for presence, not for value: a group id of 0 is still sent.
    if (rewardGroupId) {
        AddField("rewardGroupId", foundation::json::Value(*rewardGroupId));
    }
}

}  // namespace features::bonuses::UserActions::Network
