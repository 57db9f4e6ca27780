#pragma once
// The high-roller calls (namespace features::competitions::Highroller). All carry the session,
// are resent on a bad connection and show no error to the player. Each hands its accepted
// answer to the feature before any caller's callback runs: the gift ("highroller/gifts"), the
// collected reward and the next gift ("highroller/collect" {"giftId"}), the offers
// ("highroller/offers"). An answer without "Data" keeps what the feature holds.
// AdminResetRequest ("highroller/reset") is sent by no screen.
//
//   std::make_shared<CollectGiftRequest>(gift.GiftId)->Request();
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/competitions/highroller/HighrollerData.h"

namespace features::competitions::Highroller {

struct ApiEndpoints {
    static constexpr std::string_view Gifts = "highroller/gifts";
    static constexpr std::string_view Collect = "highroller/collect";
    static constexpr std::string_view Offers = "highroller/offers";
    static constexpr std::string_view Reset = "highroller/reset";
};

class GetGiftsRequest : public core::network::GenericRequest<GetGiftsResponse> {
public:
    GetGiftsRequest();

protected:
    void HandleResponse(GetGiftsResponse& response) override;
};

class CollectGiftRequest : public core::network::GenericRequest<CollectGiftResponse> {
public:
    explicit CollectGiftRequest(std::int32_t giftId);

protected:
    void HandleResponse(CollectGiftResponse& response) override;
};

class GetOffersRequest : public core::network::GenericRequest<GetOffersResponse> {
public:
    GetOffersRequest();

protected:
    void HandleResponse(GetOffersResponse& response) override;
};

class AdminResetRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    AdminResetRequest();
};

}  // namespace features::competitions::Highroller
