#pragma once
// DailyShopBonusResponseData: the short form of the shop's recurring chips bonus that the
// heartbeat carries: the amount of the next booking and the seconds until it can be booked.
//
//   "dailyShopBonus": {"nextStepAmountOverall": 2500, "nextBook": 3600}

#include <cstdint>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct DailyShopBonusResponseData {
    std::int32_t Amount = 0;    // "nextStepAmountOverall"
    std::int32_t NextBook = 0;  // seconds until the bonus can be booked again

    static void Map(foundation::json::Mapper<DailyShopBonusResponseData>& m);
};

}  // namespace core::network
