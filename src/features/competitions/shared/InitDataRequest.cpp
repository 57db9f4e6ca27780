/*
 * Ties the JSON keys of the answer to the fields of the response and its nested types, each type
 * listing its own keys. The slot race's level booking reads its answer through the same mappings,
 * so a changed key affects both requests.
 */
#include "features/competitions/shared/InitDataRequest.h"

namespace features::competitions::Endpoints {

void InitDataResponse::LevelReward::Map(foundation::json::Mapper<LevelReward>& m) {
    m.Field("Level", &LevelReward::Level);
    m.Field("Flags", &LevelReward::Flags);
    // Kept as text: IsCollectable and IsCollected compare it exactly with their constants, so an
    // unknown state is neither.
    m.Field("State", &LevelReward::State);
    m.Field("Reward", &LevelReward::Reward);
}

void InitDataResponse::Configuration::Map(foundation::json::Mapper<Configuration>& m) {
    m.Field("Rewards", &Configuration::Rewards);
    m.Field("AdditionalRewards", &Configuration::AdditionalRewards);
    m.Field("TrackedOnlyGui", &Configuration::TrackedOnlyGui);
}

void InitDataResponse::Map(foundation::json::Mapper<InitDataResponse>& m) {
    m.Field("Visible", &InitDataResponse::Visible);
    m.Field("Config", &InitDataResponse::Config);
}

}  // namespace features::competitions::Endpoints
