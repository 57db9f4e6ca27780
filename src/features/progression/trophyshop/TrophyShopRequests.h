#pragma once
// The trophy shop's three backend calls (namespace features::progression::TrophyShop), each
// with the session, resent on a bad connection, no error shown:
//
//   "premiumshop/userinit"  no body       the balances (ShopUserInitResponse)
//   "premiumshop/items"     no body       GetItemsResponse from "payload", in display order
//   "premiumshop/bookItem"  {"itemId"}    BuyItemResponse from the answer's JSON
//
// The callers apply the answers.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/progression/trophyshop/TrophyShopData.h"

namespace features::progression::TrophyShop {

class GetUserTrophiesRequest : public core::network::GenericRequest<ShopUserInitResponse> {
public:
    static constexpr std::string_view Path = "premiumshop/userinit";
    GetUserTrophiesRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

class GetItemsRequest : public core::network::GenericRequest<GetItemsResponse> {
public:
    static constexpr std::string_view Path = "premiumshop/items";
    GetItemsRequest() : GenericRequest(std::string(Path), true, true, false) {}

protected:
    std::shared_ptr<GetItemsResponse> FinalizeResponse(std::shared_ptr<GetItemsResponse> response,
                                                       const foundation::json::Value& object,
                                                       const std::string& text) override;
};

class BuyItemRequest : public core::network::GenericRequest<BuyItemResponse> {
public:
    static constexpr std::string_view Path = "premiumshop/bookItem";
    explicit BuyItemRequest(std::int32_t itemId);

protected:
    std::shared_ptr<BuyItemResponse> FinalizeResponse(std::shared_ptr<BuyItemResponse> response,
                                                      const foundation::json::Value& object,
                                                      const std::string& text) override;
};

}  // namespace features::progression::TrophyShop
