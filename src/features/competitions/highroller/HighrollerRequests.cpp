/*
 * Names the endpoint of each high-roller call and passes the accepted answer to the feature. The
 * feature is looked up when the answer arrives, not when the call is sent, so an answer that finds
 * no feature is dropped.
 */
#include "features/competitions/highroller/HighrollerRequests.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::Highroller {

GetGiftsRequest::GetGiftsRequest()
    : GenericRequest(std::string(ApiEndpoints::Gifts), true, true, false) {}

void GetGiftsRequest::HandleResponse(GetGiftsResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetGift(*response.Data);
    }
}

CollectGiftRequest::CollectGiftRequest(std::int32_t giftId)
    : GenericRequest(std::string(ApiEndpoints::Collect), true, true, false) {
    AddField("giftId", foundation::json::Value(static_cast<std::int64_t>(giftId)));
}

void CollectGiftRequest::HandleResponse(CollectGiftResponse& response) {
    if (!response.Data) {
        return;
    }
    // Reward and next gift are handled separately, so either may be absent. The reward popup needs
    // no feature instance and opens before the new gift is stored.
    if (response.Data->Reward) {
        Feature::OpenGiftCollect(core::data::RewardHelper::ToReward(*response.Data->Reward));
    }
    if (auto* feature = Feature::Instance(); feature && response.Data->Gift) {
        feature->SetGift(*response.Data->Gift);
    }
}

GetOffersRequest::GetOffersRequest()
    : GenericRequest(std::string(ApiEndpoints::Offers), true, true, false) {}

void GetOffersRequest::HandleResponse(GetOffersResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        // The offers are moved out, so a callback that runs later must read them from the feature,
        // not from the response.
        feature->SetOffers(std::move(*response.Data));
    }
}

// Has no HandleResponse of its own here, so its answer sets nothing in the feature.
AdminResetRequest::AdminResetRequest()
    : GenericRequest(std::string(ApiEndpoints::Reset), true, true, false) {}

}  // namespace features::competitions::Highroller
