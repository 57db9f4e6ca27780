/*
 * Completes the tier table call: Map names the member to read, and FinalizeResponse trims the
 * table and reports what was cut.
 */
#include "features/progression/loyalty/LoyaltyRequests.h"

#include <string>

#include "features/progression/loyalty/LoyaltyLogChannel.h"
#include "features/progression/loyalty/LoyaltyReaders.h"
#include "foundation/Log.h"

namespace features::progression::Loyalty {

// Changes the response in place and hands the same object back, so its receiver gets the adjusted
// table. The response must not be null; the JSON object and the text are not needed.
std::shared_ptr<AllDetailsResponse> AllDetailsRequest::FinalizeResponse(
    std::shared_ptr<AllDetailsResponse> response, const foundation::json::Value&,
    const std::string&) {
    if (const auto leftOff = FinalizeTierTable(response->LoyaltyData); leftOff > 0) {
        foundation::Log::Warning("Loyalty tier table: " + std::to_string(leftOff) +
                                     " entries beyond the ninth tier are left off",
                                 LogChannelName);
    }
    return response;
}

}  // namespace features::progression::Loyalty

namespace features::progression::Loyalty {

void AllDetailsResponse::Map(foundation::json::Mapper<AllDetailsResponse>& m) {
    m.Field("LoyaltyData", &AllDetailsResponse::LoyaltyData);
}

}  // namespace features::progression::Loyalty
