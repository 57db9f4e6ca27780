/*
 * Turns the backend's answers for the item list and a purchase into their response objects. Both
 * overrides parse into a temporary first and then copy its fields into the response handed in, so
 * the caller gets that same shared instance back.
 */
#include "features/progression/trophyshop/TrophyShopRequests.h"

#include <stdexcept>

#include "foundation/json/JsonValue.h"

namespace features::progression::TrophyShop {

std::shared_ptr<GetItemsResponse> GetItemsRequest::FinalizeResponse(
    std::shared_ptr<GetItemsResponse> response, const foundation::json::Value& object,
    const std::string&) {
    const auto payload = object.FindIgnoreCase("payload");
    // A payload that is missing or not an object throws, so a malformed answer is not mistaken for
    // an empty shop.
    if (!payload || !payload->IsObject()) {
        throw std::runtime_error("Error while finalizing response");
    }
    auto items = foundation::json::Read<GetItemsResponse>(*payload, std::string(Path));
    // The list is moved out here, so items.Items must not be read afterwards.
    response->Items = ReorderItems(std::move(items.Items));
    response->RemainingTime = items.RemainingTime;
    return response;
}

BuyItemRequest::BuyItemRequest(std::int32_t itemId)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("itemId", foundation::json::Value(static_cast<std::int64_t>(itemId)));
}

std::shared_ptr<BuyItemResponse> BuyItemRequest::FinalizeResponse(
    std::shared_ptr<BuyItemResponse> response, const foundation::json::Value& object,
    const std::string&) {
    const auto built = BuyItemResponse::FromJson(object);
    response->Id = built.Id;
    response->NewTrophyAmount = built.NewTrophyAmount;
    response->NewAmountBought = built.NewAmountBought;
    return response;
}

}  // namespace features::progression::TrophyShop
