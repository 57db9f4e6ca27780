#pragma once
// "competitions2/initial" (namespace features::competitions::Endpoints): whether a live
// competition event is shown to this player and, for the slot race, the levels of its flag
// ladder. Carries the session, is resent on a bad connection, shows no error; its body is only
// what every request carries.
//
//   {"status": 200, "Visible": true,
//    "Config": {"Rewards": [{"Level": 1, "Flags": 3, "State": "reward-collectable",
//                            "Reward": {"Type": "chips", "Amount": 5000}}],
//               "AdditionalRewards": [], "TrackedOnlyGui": false}}
//
// Keys match without regard to case. A missing Config reads as none.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::Endpoints {

struct InitDataResponse : core::network::BaseResponse {
    struct LevelReward {
        static constexpr std::string_view CollectableState = "reward-collectable";
        static constexpr std::string_view CollectedState = "reward-collected";

        std::int32_t Level = 0;
        std::int32_t Flags = 0;
        std::string State;
        core::data::SerializedReward Reward;

        bool IsCollectable() const { return State == CollectableState; }
        bool IsCollected() const { return State == CollectedState; }

        static void Map(foundation::json::Mapper<LevelReward>& m);
    };

    struct Configuration {
        std::vector<LevelReward> Rewards;
        std::vector<foundation::json::Value> AdditionalRewards;
        bool TrackedOnlyGui = false;

        static void Map(foundation::json::Mapper<Configuration>& m);
    };

    bool Visible = false;
    std::optional<Configuration> Config;

    static void Map(foundation::json::Mapper<InitDataResponse>& m);
};

class InitDataRequest : public core::network::GenericRequest<InitDataResponse> {
public:
    static constexpr std::string_view Path = "competitions2/initial";
    InitDataRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

}  // namespace features::competitions::Endpoints
