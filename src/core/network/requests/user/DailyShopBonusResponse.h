#pragma once
// DailyShopBonusResponse: the full state of the shop's recurring bonus, as the shop's own
// trigger call answers it. The bonus comes in three kinds (chips, jokers, spins), each booked
// again after its waiting time; a spins bonus is played in the game named by TargetValue.
//
//   {"status": 200, "bonus": {"bonuses": {"chips": {"slug": "daily-chips", "amount": 2500,
//    "nextBook": 3600, "nextBookTime": 1700003600}, "jokers": {...}, "spins": {...}},
//    "balance": 125000, "jokers": 12}}
//
// Balance and Jokers are absent when the answer has no value for them. The user data takes
// each kind through ShopBonus::Set.

#include <cstdint>
#include <optional>
#include <string>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct DailyShopBonusResponse : BaseResponse {
    struct ShopBonusData {
        std::string Slug;
        std::string TargetValue;  // the slug of the game a spins bonus is played in
        std::int64_t NextBookTime = 0;
        std::int32_t Amount = 0;
        std::int32_t NextBook = 0;  // seconds until the next booking

        static void Map(foundation::json::Mapper<ShopBonusData>& m);
    };

    struct ShopBonusResponseData {
        ShopBonusData Chips;
        ShopBonusData Jokers;
        ShopBonusData Spins;

        static void Map(foundation::json::Mapper<ShopBonusResponseData>& m);
    };

    struct DailyBonusTrigger {
        ShopBonusResponseData Bonuses;
        std::optional<std::int64_t> Balance;  // the chip balance after booking
        std::optional<std::int32_t> Jokers;

        static void Map(foundation::json::Mapper<DailyBonusTrigger>& m);
    };

    DailyBonusTrigger Bonus;

    static void Map(foundation::json::Mapper<DailyShopBonusResponse>& m);
};

}  // namespace core::network
