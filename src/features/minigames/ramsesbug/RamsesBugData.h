#pragma once
// The wall event's records (namespace features::minigames::RamsesBug), as the backend sends
// them; keys match the member names in any case. The answers stand beside the envelope's keys:
//
//   {"status":200,"BallData":{"BallsMin":3,"BallsMax":3,"BallsRiskMin":1,"BallsRiskMax":3,
//    "BallsCollected":2,"Prizes":[100,500,1000],"RiskPrizes":[],"BallProgress":57.9}}
//   {"status":200,"BallData":{"Paths":"[[[0,0],[1,2]]]","Collisions":"[[],[1]]",
//    "PrizeSum":250000}}
//   {"status":200,"BallData":{"BetAmount":100000,"Steps":[{"Chips":5000}]}}

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::RamsesBug {

struct Wallet {
    std::int64_t Chips = 0;
    static void Map(foundation::json::Mapper<Wallet>& m);
};

// The event's state: the data answer and the socket payload.
struct Data {
    std::string Type;
    std::int32_t BallsMin = 0;
    std::int32_t BallsMax = 0;
    std::int32_t BallsRiskMin = 0;
    std::int32_t BallsRiskMax = 0;
    std::int32_t BallsCollected = 0;
    std::vector<std::int64_t> Prizes;
    std::vector<std::int64_t> RiskPrizes;
    double BallProgress = 0;
    std::optional<RamsesBug::Wallet> Wallet;
    static void Map(foundation::json::Mapper<Data>& m);
};

struct DataResponse : core::network::BaseResponse {
    std::optional<Data> BallData;
    static void Map(foundation::json::Mapper<DataResponse>& m);
};

// One entry of a play answer's "Prizes" (not used by the client).
struct SlotPrize {
    std::int64_t Chips = 0;
    std::int32_t Slot = 0;
    static void Map(foundation::json::Mapper<SlotPrize>& m);
};

// The answer of both plays.
struct PlayRoot {
    std::vector<std::int32_t> StartPositions;
    std::vector<std::int32_t> EndPositions;
    std::string Paths;
    std::string Collisions;
    std::vector<SlotPrize> Prizes;
    std::int64_t PrizeSum = 0;
    static void Map(foundation::json::Mapper<PlayRoot>& m);
};

struct PlayResponse : core::network::BaseResponse {
    std::optional<PlayRoot> BallData;
    static void Map(foundation::json::Mapper<PlayResponse>& m);
};

struct RiskStep {
    std::int64_t Chips = 0;
    static void Map(foundation::json::Mapper<RiskStep>& m);
};

struct SetRiskBetRoot {
    std::int64_t BetAmount = 0;
    std::vector<RiskStep> Steps;
    static void Map(foundation::json::Mapper<SetRiskBetRoot>& m);
};

struct SetRiskBetResponse : core::network::BaseResponse {
    std::optional<SetRiskBetRoot> BallData;
    static void Map(foundation::json::Mapper<SetRiskBetResponse>& m);
};

}  // namespace features::minigames::RamsesBug
