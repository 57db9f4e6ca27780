/*
 * Builds the calls that need code beyond their endpoint and turns the raw answer into inventory
 * data. The buy and activate constructors add their body fields up front, so the object is
 * complete before it is sent.
 */
#include "features/progression/boosterinventory/BoosterRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

// Both calls name a booster by type and multiplier together, sent as two JSON strings.
void AddBooster(core::network::BaseRequest& request, const std::string& type,
                const std::string& multiplier) {
    request.AddField("type", foundation::json::Value(type));
    request.AddField("multiplier", foundation::json::Value(multiplier));
}

}  // namespace

std::shared_ptr<DataResponse> InventoryRequest::FinalizeResponse(
    std::shared_ptr<DataResponse> response, const foundation::json::Value& object,
    const std::string&) {
    // The key matches in any letter case. When it is absent, Finalize still runs, on an empty
    // value, so the outcome is decided there.
    const auto data = object.FindIgnoreCase("data");
    response->Finalize(data ? *data : foundation::json::Value());
    return response;
}

UserBoosterBuyRequest::UserBoosterBuyRequest(const std::string& type, const std::string& multiplier)
    : InventoryRequest(ApiEndpoints::UserBoostersBuy) {
    AddBooster(*this, type, multiplier);
}

UserBoostersActivateRequest::UserBoostersActivateRequest(const std::string& type,
                                                         const std::string& multiplier)
    : InventoryRequest(ApiEndpoints::UserBoostersActivate) {
    AddBooster(*this, type, multiplier);
}

}  // namespace features::progression::BoosterInventoryV2
