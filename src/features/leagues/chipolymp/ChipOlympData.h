#pragma once
// The win-target ladder's records (namespace features::leagues::ChipOlymp): the stage-up push,
// the ladder answer of "events/biggestWinner2Data" and its steps, top of the ladder first.
//
//   push   {"winAmount": 500000, "nextWinAmount": 550000, "rewardAmount": 50000}
//   ladder {"biggestWinnerData": {"steps": [{"step": 10, "win": 5000000, "reward": 500000,
//           "status": "next" | "active" | "won"}, ...], "climbProgress": 0}}
//
// A step's status reads as its wire text (any case) or its number; anything else is Next.
//
// Rules: value types.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::leagues::ChipOlymp {

struct StageUpResponse {
    // The win amount of the step just reached, of the next one, and the step's reward.
    std::int64_t Target = 0;
    std::int64_t NextTarget = 0;
    std::int64_t Win = 0;
    static void Map(foundation::json::Mapper<StageUpResponse>& m);
};

// Network::Response::State: still ahead, the step the player stands on, passed.
enum class State : std::int32_t { Next = 0, Current = 1, Previous = 2 };

struct Step {
    std::int32_t Number = 0;
    std::int64_t Target = 0;
    std::int64_t Win = 0;
    ChipOlymp::State State = ChipOlymp::State::Next;
    static void Map(foundation::json::Mapper<Step>& m);
};

struct Data {
    std::vector<Step> Steps;
    std::int32_t Progress = 0;
    static void Map(foundation::json::Mapper<Data>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<ChipOlymp::Data> Data;
    static void Map(foundation::json::Mapper<GetResponse>& m);
};

// The index of the first step the player stands on; 0 when none is.
std::size_t CurrentIndex(const std::vector<Step>& steps);

}  // namespace features::leagues::ChipOlymp

namespace foundation::json {

template <>
struct Codec<features::leagues::ChipOlymp::State> {
    using State = features::leagues::ChipOlymp::State;
    static State Read(const Value& v, ReadContext& c);
    static Value Write(State v);
};

}  // namespace foundation::json
