#pragma once
// PremiumResponseData: the player's premium status in the heartbeat.
//
//   "premiumData": {"status": "active", "book_next": 1700003600, "platform": "android"}

#include <cstdint>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct PremiumResponseData {
    std::string Status;
    std::int32_t BookNextTime = 0;  // "book_next", Unix seconds
    std::string Platform;

    static void Map(foundation::json::Mapper<PremiumResponseData>& m);
};

}  // namespace core::network
