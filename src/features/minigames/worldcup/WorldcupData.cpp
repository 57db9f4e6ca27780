/*
 * Lists for the JSON mapper which members each record takes from the backend's answers. The inner
 * records are bound by member name, while the three responses name their "data" key explicitly.
 */
#include "features/minigames/worldcup/WorldcupData.h"

namespace features::minigames::Worldcup {

void Config::Map(foundation::json::Mapper<Config>& m) {
    // Counted in Unix seconds: OnGetAll subtracts the current timestamp from it to time the
    // refetch.
    m.Field("Match_start", &Config::Match_start);
    m.Field("Team_1", &Config::Team_1);
    m.Field("Team_2", &Config::Team_2);
    m.Field("Points_team_1", &Config::Points_team_1);
    m.Field("Points_team_2", &Config::Points_team_2);
    m.Field("Status", &Config::Status);
}

void WorldCup::Map(foundation::json::Mapper<WorldCup>& m) {
    m.Field("Id", &WorldCup::Id);
    m.Field("Multiplier", &WorldCup::Multiplier);
    m.Field("Purchase_amount", &WorldCup::Purchase_amount);
    m.Field("Reward_amount", &WorldCup::Reward_amount);
    m.Field("Reward_type", &WorldCup::Reward_type);
    // Compared exactly, in lower case: "collectable" and "loose" mark a settled stake.
    m.Field("Status", &WorldCup::Status);
}

void WorldCupData::Map(foundation::json::Mapper<WorldCupData>& m) {
    // Config and WorldCup name the optional members here, not the types. SaveWorldCupData skips an
    // entry that lacks either.
    m.Field("Config", &WorldCupData::Config);
    m.Field("WorldCup", &WorldCupData::WorldCup);
}

void GetAllData::Map(foundation::json::Mapper<GetAllData>& m) {
    m.Field("Configs", &GetAllData::Configs);
    m.Field("WorldCups", &GetAllData::WorldCups);
    m.Field("Countries", &GetAllData::Countries);
    m.Field("CountriesIso3", &GetAllData::CountriesIso3);
    m.Field("MaxMultiplier", &GetAllData::MaxMultiplier);
}

void GetAllResponse::Map(foundation::json::Mapper<GetAllResponse>& m) {
    // An empty Data makes OnGetAll remove the teaser; empty lists inside it still count as data.
    m.Field("Data", &GetAllResponse::Data).Key("data");
}

void GetCollectablesResponse::Map(foundation::json::Mapper<GetCollectablesResponse>& m) {
    m.Field("Data", &GetCollectablesResponse::Data).Key("data");
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>& m) {
    m.Field("Data", &CollectResponse::Data).Key("data");
}

}  // namespace features::minigames::Worldcup
