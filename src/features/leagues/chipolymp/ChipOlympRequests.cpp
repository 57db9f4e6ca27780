/*
 * Sets up the ladder's two backend calls: both hand their path and the same flags to the base, and
 * the claim adds its amount.
 */
#include "features/leagues/chipolymp/ChipOlympRequests.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::leagues::ChipOlymp {

GetRequest::GetRequest() : GenericRequest(std::string(Path), true, true, false) {}

ClaimRequest::ClaimRequest(std::int64_t rewardAmount)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("rewardAmount", foundation::json::Value(rewardAmount));
}

}  // namespace features::leagues::ChipOlymp
