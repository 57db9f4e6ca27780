#pragma once
// TrackOfferImpressionRequest: "offers/impression" {"offerId"}, sent by the offer popups as
// they open (namespace features::shop::NativeOffers). Carries the session, is resent on a bad
// connection, shows no error; nobody reads the answer.
//
//   std::make_shared<TrackOfferImpressionRequest>(offer.UniqueOfferSetId)->Request();
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::NativeOffers {

struct TrackOfferImpressionResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<TrackOfferImpressionResponse>&);
};

class TrackOfferImpressionRequest
    : public core::network::GenericRequest<TrackOfferImpressionResponse> {
public:
    static constexpr std::string_view Path = "offers/impression";

    explicit TrackOfferImpressionRequest(const std::string& offerId);
};

}  // namespace features::shop::NativeOffers
