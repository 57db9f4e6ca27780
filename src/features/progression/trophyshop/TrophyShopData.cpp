/*
 * Turns the shop's JSON answers into plain records and holds the small calculations on them:
 * display order, stock text and gem balance. Balances and item lists go through the Map functions
 * field by field, while the purchase answer is read by FromJson, which digs its three numbers out
 * of nested objects.
 */
#include "features/progression/trophyshop/TrophyShopData.h"

#include <algorithm>

#include "foundation/json/JsonValue.h"

namespace features::progression::TrophyShop {

namespace {

constexpr std::string_view GemsCurrency = "achievement-gems";

// Reads payload -> first -> second, ignoring case in the names. A missing step or a value of the
// wrong type gives 0, so callers can't tell that apart from a real 0.
std::int32_t IntAt(const foundation::json::Value& object, std::string_view first,
                   std::string_view second) {
    const auto payload = object.FindIgnoreCase("payload");
    if (!payload || !payload->IsObject()) {
        return 0;
    }
    const auto outer = payload->FindIgnoreCase(first);
    if (!outer || !outer->IsObject()) {
        return 0;
    }
    const auto value = outer->FindIgnoreCase(second);
    return value && value->IsNumber() ? static_cast<std::int32_t>(value->AsInt64()) : 0;
}

}  // namespace

void CurrenciesData::Map(foundation::json::Mapper<CurrenciesData>& m) {
    m.Field("Amount", &CurrenciesData::Amount);
    m.Field("Currency", &CurrenciesData::Currency);
}

void ShopInitData::Map(foundation::json::Mapper<ShopInitData>& m) {
    m.Field("Amount", &ShopInitData::Amount);
    m.Field("UserId", &ShopInitData::UserId);
    m.Field("Currencies", &ShopInitData::Currencies);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("Wallet", &DataResponse::Wallet);
}

void ShopUserInitResponse::Map(foundation::json::Mapper<ShopUserInitResponse>& m) {
    m.Field("Payload", &ShopUserInitResponse::Payload);
}

std::string Info::RewardKey() const {
    return Rewards.empty() ? std::string() : Rewards.front().Type;
}

void Info::Map(foundation::json::Mapper<Info>& m) {
    m.Field("Id", &Info::Id);
    m.Field("Title", &Info::Title);
    m.Field("Description", &Info::Description);
    m.Field("Prize", &Info::Prize);
    m.Field("Rewards", &Info::Rewards);
    // "Maximum" is the total on offer, not what is left; RemainingStock subtracts "Bought" from
    // it.
    m.Field("Maximum", &Info::AmountAvailable);
    m.Field("Bought", &Info::AmountBought);
}

void GetItemsResponse::Map(foundation::json::Mapper<GetItemsResponse>& m) {
    m.Field("Items", &GetItemsResponse::Items);
    // Despite the member's name this is the moment the offer ends, not a duration.
    m.Field("CompositionEnd", &GetItemsResponse::RemainingTime);
}

BuyItemResponse BuyItemResponse::FromJson(const foundation::json::Value& object) {
    BuyItemResponse response;
    response.Id = IntAt(object, "boughtItem", "id");
    response.NewTrophyAmount = IntAt(object, "wallet", "amount");
    response.NewAmountBought = IntAt(object, "boughtItem", "bought");
    return response;
}

// Prices 50, 10, 20, 5 split into 50, 20 and 10, 5, and come back as 20, 50, 5, 10.
std::vector<Info> ReorderItems(std::vector<Info> items) {
    std::vector<Info> even;
    std::vector<Info> odd;
    for (std::size_t i = 0; i < items.size(); ++i) {
        (i % 2 == 0 ? even : odd).push_back(std::move(items[i]));
    }
    const auto byPrize = [](const Info& a, const Info& b) { return a.Prize < b.Prize; };
    std::stable_sort(even.begin(), even.end(), byPrize);
    std::stable_sort(odd.begin(), odd.end(), byPrize);
    even.insert(even.end(), std::make_move_iterator(odd.begin()),
                std::make_move_iterator(odd.end()));
    return even;
}

// Call it only for limited items: an unlimited one has no maximum to subtract from, so the number
// would mean nothing.
std::string StockText(const Info& item) {
    return std::to_string(item.RemainingStock()) + "x";
}

// An empty result means no such entry, which differs from a balance of 0: ParseMessage then keeps
// the old gems, while RequestWallet falls back to 0.
std::optional<std::int64_t> GemsOf(const std::vector<CurrenciesData>& currencies) {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [](const auto& c) { return c.Currency == GemsCurrency; });
    return found == currencies.end() ? std::nullopt : std::optional(found->Amount);
}

}  // namespace features::progression::TrophyShop

namespace features::progression::TrophyShop {

void BuyItemResponse::Map(foundation::json::Mapper<BuyItemResponse>&) {}

}  // namespace features::progression::TrophyShop
