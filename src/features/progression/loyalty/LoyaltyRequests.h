#pragma once
// The loyalty's backend calls (namespace features::progression::Loyalty). All three carry the
// session, are resent on a bad connection and show no error; their bodies hold only the
// device and session ids.
//
//   "loyalty/allDetails"          the tier table, {"LoyaltyData": [tier 0, ..., tier 8]}
//   "loyalty/claimSurprise"       claims the monthly gift; no member is read
//   "/dev/loyalty/layerSurprise"  a developer call that asks for a test gift; no flow sends it
//
// The tier table's finalisation keeps nine tiers and replaces each tier's personal-rudevav
// benefit by the client's own (MyRudevavBenefits); entries beyond the ninth are left off with
// a warning.
//
// Rules: main thread only; one call per object.

#include <string_view>
#include <vector>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/progression/loyalty/LoyaltyData.h"

namespace features::progression::Loyalty {

struct AllDetailsResponse : core::network::BaseResponse {
    std::vector<LoyaltyLevelDetails> LoyaltyData;

    static void Map(foundation::json::Mapper<AllDetailsResponse>& m);
};

class AllDetailsRequest : public core::network::GenericRequest<AllDetailsResponse> {
public:
    static constexpr std::string_view Path = "loyalty/allDetails";
    AllDetailsRequest() : GenericRequest(std::string(Path), true, true, false) {}

protected:
    std::shared_ptr<AllDetailsResponse> FinalizeResponse(
        std::shared_ptr<AllDetailsResponse> response, const foundation::json::Value& object,
        const std::string& text) override;
};

class ClaimSurpriseRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view Path = "loyalty/claimSurprise";
    ClaimSurpriseRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

class ClaimSurpriseRequestDev : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view Path = "/dev/loyalty/layerSurprise";
    ClaimSurpriseRequestDev() : GenericRequest(std::string(Path), true, true, false) {}
};

}  // namespace features::progression::Loyalty
