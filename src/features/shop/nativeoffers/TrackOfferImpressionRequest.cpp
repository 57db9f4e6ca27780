/*
 * Builds the impression request with the offer's id as the one field added here, and gives the
 * response an empty field mapping because nothing is read from the answer.
 */
#include "features/shop/nativeoffers/TrackOfferImpressionRequest.h"

#include "foundation/json/JsonValue.h"

namespace features::shop::NativeOffers {

TrackOfferImpressionRequest::TrackOfferImpressionRequest(const std::string& offerId)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("offerId", foundation::json::Value(offerId));
}

}  // namespace features::shop::NativeOffers

namespace features::shop::NativeOffers {

void TrackOfferImpressionResponse::Map(foundation::json::Mapper<TrackOfferImpressionResponse>&) {}

}  // namespace features::shop::NativeOffers
