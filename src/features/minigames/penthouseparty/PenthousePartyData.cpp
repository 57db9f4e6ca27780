/*
 * Tells the JSON mapper which keys fill which fields of the challenge's records. Answers map one
 * nested Data record, while pushes map their own Status beside the floor's fields, and MapFloor
 * supplies those fields for both.
 */
#include "features/minigames/penthouseparty/PenthousePartyData.h"

namespace features::minigames::PenthouseParty {

void InitData::Map(foundation::json::Mapper<InitData>& m) {
    // InitData's own Status is left out here because it is an enum, whereas the wire carries a
    // text that has to be translated first.
    MapFloor(m);
}

void CollectData::Map(foundation::json::Mapper<CollectData>& m) {
    MapFloor(m);
}

void ProceedData::Map(foundation::json::Mapper<ProceedData>& m) {
    MapFloor(m);
}

void InitResponse::Map(foundation::json::Mapper<InitResponse>& m) {
    m.Field("Data", &InitResponse::Data);
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>& m) {
    m.Field("Data", &CollectResponse::Data);
}

void ProceedResponse::Map(foundation::json::Mapper<ProceedResponse>& m) {
    m.Field("Data", &ProceedResponse::Data);
}

void ProgressResponse::Map(foundation::json::Mapper<ProgressResponse>& m) {
    m.Field("Status", &ProgressResponse::Status);
    MapFloor(m);
}

void LevelSuccessResponse::Map(foundation::json::Mapper<LevelSuccessResponse>& m) {
    m.Field("Status", &LevelSuccessResponse::Status);
    MapFloor(m);
}

void LevelFailedResponse::Map(foundation::json::Mapper<LevelFailedResponse>& m) {
    m.Field("Status", &LevelFailedResponse::Status);
    MapFloor(m);
}

}  // namespace features::minigames::PenthouseParty
