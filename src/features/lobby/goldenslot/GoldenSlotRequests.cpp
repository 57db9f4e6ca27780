/*
 * Builds the three golden-slot calls and passes the get answer on to the feature. Buy and unlock
 * only add the game's slug; their answers are handled by the feature method that awaits them.
 */
#include "features/lobby/goldenslot/GoldenSlotRequests.h"

#include "features/lobby/goldenslot/GoldenSlotFeature.h"

namespace features::lobby::GoldenSlot {

GetRequest::GetRequest() : GenericRequest(std::string(kPath), true, true, false) {}

void GetRequest::HandleResponse(GetResponse& response) {
    // The feature may be gone by the time the answer arrives; it is then dropped.
    if (auto* feature = Feature::Instance()) {
        feature->ApplyGetAnswer(response);
    }
}

BuyRequest::BuyRequest(const std::string& slotSlug)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("slotSlug", foundation::json::Value(slotSlug));
}

UnlockFreeRequest::UnlockFreeRequest(const std::string& slotSlug)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("slotSlug", foundation::json::Value(slotSlug));
}

}  // namespace features::lobby::GoldenSlot
