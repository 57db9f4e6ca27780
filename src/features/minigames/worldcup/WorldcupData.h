#pragma once
// The football event's records (namespace features::minigames::Worldcup), as the backend sends
// them; keys match the member names in any case.
//
//   {"data": {"Configs": [{"Match_start": 1800000600, "Team_1": "DE", "Team_2": "FR",
//             "Points_team_1": 0, "Points_team_2": 0, "Status": "open"}],
//             "WorldCups": [{"Config": {...}, "WorldCup": {"Id": 7, "Multiplier": 2,
//             "Purchase_amount": 25000, "Reward_amount": 50000, "Reward_type": "chips",
//             "Status": "collectable"}}], "CountriesIso3": {"DE": "GER"}, "MaxMultiplier": 2}}

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::Worldcup {

// One match.
struct Config {
    std::int64_t Match_start = 0;
    std::string Team_1;
    std::string Team_2;
    std::int32_t Points_team_1 = 0;
    std::int32_t Points_team_2 = 0;
    std::string Status;
    static void Map(foundation::json::Mapper<Config>& m);
};

// One stake of the player.
struct WorldCup {
    std::int32_t Id = 0;
    std::int32_t Multiplier = 0;
    std::int64_t Purchase_amount = 0;
    std::int64_t Reward_amount = 0;
    std::string Reward_type;
    std::string Status;
    static void Map(foundation::json::Mapper<WorldCup>& m);
};

struct WorldCupData {
    std::optional<Worldcup::Config> Config;
    std::optional<Worldcup::WorldCup> WorldCup;
    static void Map(foundation::json::Mapper<WorldCupData>& m);
};

struct GetAllData {
    std::vector<Worldcup::Config> Configs;
    std::vector<WorldCupData> WorldCups;
    std::map<std::string, std::string> Countries;
    std::map<std::string, std::string> CountriesIso3;
    std::int32_t MaxMultiplier = 0;
    static void Map(foundation::json::Mapper<GetAllData>& m);
};

struct GetAllResponse : core::network::BaseResponse {
    std::optional<GetAllData> Data;
    static void Map(foundation::json::Mapper<GetAllResponse>& m);
};

struct GetCollectablesResponse : core::network::BaseResponse {
    std::optional<std::vector<WorldCupData>> Data;
    static void Map(foundation::json::Mapper<GetCollectablesResponse>& m);
};

struct CollectResponse : core::network::BaseResponse {
    std::optional<WorldCupData> Data;
    static void Map(foundation::json::Mapper<CollectResponse>& m);
};

}  // namespace features::minigames::Worldcup
