#pragma once
// MagicWheelBonusResponseData: the magic bonus wheel's state in the heartbeat.
//
//   "magicWheelBonus": {"amount": 3, "nextBook": 1200, "lastEarned": 1699990000,
//                       "winnerField": 4, "detail": {"bonusMagicwheel_amount": 1500.0, ...}}
//
// AllFields is not read from the answer; it starts as twenty zeros for the wheel to fill.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct MagicWheelBonusResponseData {
    static constexpr std::size_t kFieldCount = 20;

    struct DetailData {
        std::int32_t AmountPremium = 0;  // "bonusMagicwheel_amount_premium"
        float AmountPremiumBonus = 0;    // "bonusMagicwheel_amount_premium_bonus"
        float AmountLoyalty = 0;         // "bonusMagicwheel_amount_loyalty"
        float Amount = 0;                // "bonusMagicwheel_amount"

        static void Map(foundation::json::Mapper<DetailData>& m);
    };

    std::optional<DetailData> Detail;
    std::int32_t Amount = 0;
    std::int32_t NextBook = 0;
    std::int32_t LastEarned = 0;
    std::int32_t WinnerField = 0;
    std::vector<std::int32_t> AllFields = std::vector<std::int32_t>(kFieldCount, 0);

    static void Map(foundation::json::Mapper<MagicWheelBonusResponseData>& m);
};

}  // namespace core::network
