#pragma once
// The booster inventory's five backend calls (namespace
// features::progression::BoosterInventoryV2). All carry the session, are resent on a bad
// connection and show no error to the player; none changes any state itself: the feature
// applies the answers.
//
//   "user-boosters-v2/getV2"               no body               data: categories + "sale"
//   "user-boosters-v2/buyV2"               {"type", "multiplier"} the same
//   "user-boosters-v2/activateV2"          {"type", "multiplier"} the same
//   "user-boosters-v2/bookFreeBoostersV2"  no body               the same
//   "user-boosters-v2/freeBoosters"        no body               data: [BoosterData]
//
// The first four finalise their answer (DataResponse::Finalize): an answer without "data"
// fails the call.
//
// Rules: main thread only; one call per object.

#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/progression/boosterinventory/BoosterData.h"

namespace features::progression::BoosterInventoryV2 {

struct ApiEndpoints {
    static constexpr std::string_view UserBoostersGet = "user-boosters-v2/getV2";
    static constexpr std::string_view UserBoostersBuy = "user-boosters-v2/buyV2";
    static constexpr std::string_view UserBoostersActivate = "user-boosters-v2/activateV2";
    static constexpr std::string_view UserBoostersBookFreeBoosters =
        "user-boosters-v2/bookFreeBoostersV2";
    static constexpr std::string_view UserBoostersFreeBoosters = "user-boosters-v2/freeBoosters";
};

// A call whose answer is the finalised inventory.
class InventoryRequest : public core::network::GenericRequest<DataResponse> {
public:
    explicit InventoryRequest(std::string_view path)
        : GenericRequest(std::string(path), true, true, false) {}

protected:
    std::shared_ptr<DataResponse> FinalizeResponse(std::shared_ptr<DataResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

class UserBoosterGetRequest : public InventoryRequest {
public:
    UserBoosterGetRequest() : InventoryRequest(ApiEndpoints::UserBoostersGet) {}
};

class UserBoosterBuyRequest : public InventoryRequest {
public:
    UserBoosterBuyRequest(const std::string& type, const std::string& multiplier);
};

class UserBoostersActivateRequest : public InventoryRequest {
public:
    UserBoostersActivateRequest(const std::string& type, const std::string& multiplier);
};

class UserBoostersBookFreeBoostersRequest : public InventoryRequest {
public:
    UserBoostersBookFreeBoostersRequest()
        : InventoryRequest(ApiEndpoints::UserBoostersBookFreeBoosters) {}
};

class UserBoostersFreeBoostersRequest : public core::network::GenericRequest<BoostersListResponse> {
public:
    UserBoostersFreeBoostersRequest()
        : GenericRequest(std::string(ApiEndpoints::UserBoostersFreeBoosters), true, true, false) {}
};

}  // namespace features::progression::BoosterInventoryV2
