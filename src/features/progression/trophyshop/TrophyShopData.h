#pragma once
// The trophy shop's records (namespace features::progression::TrophyShop): the balances answer
// and push (ShopUserInitResponse), the item list (GetItemsResponse, Info) and the purchase
// answer (BuyItemResponse).
//
//   auto items = ReorderItems(received);      // even positions by price, then odd ones
//   if (items[0].IsSoldOut()) ...
//   StockText(items[0]);                      // "2x" for 3 available and 1 bought
//
// Rules: plain values; main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace foundation::json {
class Value;
}

namespace features::progression::TrophyShop {

struct CurrenciesData {
    std::int64_t Amount = 0;
    std::string Currency;

    static void Map(foundation::json::Mapper<CurrenciesData>& m);
};

struct ShopInitData {
    std::int64_t Amount = 0;
    std::string UserId;
    std::optional<std::vector<CurrenciesData>> Currencies;

    static void Map(foundation::json::Mapper<ShopInitData>& m);
};

struct DataResponse {
    std::optional<ShopInitData> Wallet;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct ShopUserInitResponse : core::network::BaseResponse {
    std::optional<DataResponse> Payload;

    static void Map(foundation::json::Mapper<ShopUserInitResponse>& m);
};

struct Info {
    std::int32_t Id = 0;
    std::string Title;
    std::string Description;
    std::int32_t Prize = 0;
    std::vector<core::data::SerializedReward> Rewards;
    std::int32_t AmountAvailable = 0;
    std::int32_t AmountBought = 0;

    bool IsAmountLimited() const { return AmountAvailable > 0; }
    std::int32_t RemainingStock() const { return AmountAvailable - AmountBought; }
    bool IsSoldOut() const { return IsAmountLimited() && RemainingStock() < 1; }
    // The key of the first reward, empty without rewards.
    std::string RewardKey() const;

    static void Map(foundation::json::Mapper<Info>& m);
};

struct GetItemsResponse : core::network::BaseResponse {
    std::vector<Info> Items;
    std::int64_t RemainingTime = 0;  // Unix ms

    static void Map(foundation::json::Mapper<GetItemsResponse>& m);
};

struct BuyItemResponse : core::network::BaseResponse {
    std::int32_t Id = 0;
    std::int32_t NewTrophyAmount = 0;
    std::int32_t NewAmountBought = 0;

    static void Map(foundation::json::Mapper<BuyItemResponse>&);
    // From "payload" -> "boughtItem" -> "id" / "bought" and "payload" -> "wallet" -> "amount".
    static BuyItemResponse FromJson(const foundation::json::Value& object);
};

// The display order: the items at even positions sorted by price, then those at odd
// positions sorted by price; equal prices keep the received order.
std::vector<Info> ReorderItems(std::vector<Info> items);

// "{n}x" with the remaining stock of a limited item.
std::string StockText(const Info& item);

// The gem balance of the first "achievement-gems" entry, or none.
std::optional<std::int64_t> GemsOf(const std::vector<CurrenciesData>& currencies);

}  // namespace features::progression::TrophyShop
