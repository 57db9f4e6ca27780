#pragma once
// RudevavWheelResponseData: the rudevav wheel's state in the heartbeat ("rudevavV2"): which
// rudevav it belongs to, its status and amounts, and the values on the wheel.
//
//   "rudevavV2": {"type": "wheel", "rudevavSlug": "grand", "rudevavStatus": "COLLECTABLE",
//                 "amount": 50000, "wheelValues": [1000, 5000, 50000], ...}

#include <cstdint>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct RudevavWheelResponseData : BaseResponse {
    std::string Type;
    std::string RudevavSlug;
    std::string Currency;
    std::string RudevavStatus;
    std::int64_t Amount = 0;
    std::vector<std::int64_t> WheelValues;
    std::string RewardType;
    std::int64_t RudevavAmount = 0;
    std::int64_t BetAmount = 0;
    std::string GameSlug;

    // The wheel can be collected now.
    bool IsCollectAble() const { return RudevavStatus == "COLLECTABLE" || RudevavStatus == "NEW"; }

    static void Map(foundation::json::Mapper<RudevavWheelResponseData>& m);
};

}  // namespace core::network
