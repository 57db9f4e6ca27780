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

    static void Map(foundation::json::Mapper<RudevavWheelResponseData>& m) {
        using R = RudevavWheelResponseData;
        m.Field("Type", &R::Type);
        m.Field("RudevavSlug", &R::RudevavSlug);
        m.Field("Currency", &R::Currency);
        m.Field("RudevavStatus", &R::RudevavStatus);
        m.Field("Amount", &R::Amount);
        m.Field("WheelValues", &R::WheelValues);
        m.Field("RewardType", &R::RewardType);
        m.Field("RudevavAmount", &R::RudevavAmount);
        m.Field("BetAmount", &R::BetAmount);
        m.Field("GameSlug", &R::GameSlug);
    }
};

}  // namespace core::network
