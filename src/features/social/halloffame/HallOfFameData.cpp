/*
 * Binds the JSON member names of the hall of fame's answers to the fields of their structs. The
 * mappings nest: an overview or detail answer reaches RankingPreview, which in turn reaches Item,
 * so a change to Item's mapping affects overview, details and further pages alike.
 */
#include "features/social/halloffame/HallOfFameData.h"

namespace features::social::HallOfFame {

// The one mapping for an entry, used for list rows, the reward item and the player's current item.
void Item::Map(foundation::json::Mapper<Item>& m) {
    m.Field("RefType", &Item::RefType);
    m.Field("RefId", &Item::RefId);
    m.Field("Value", &Item::Value);
    m.Field("Position", &Item::Position);
    m.Field("GameSlug", &Item::GameSlug);
    m.Field("ClubId", &Item::ClubId);
}

void RankingPreview::Map(foundation::json::Mapper<RankingPreview>& m) {
    m.Field("Type", &RankingPreview::Type);
    m.Field("Period", &RankingPreview::Period);
    m.Field("TimeStart", &RankingPreview::TimeStart);
    m.Field("TimeEnd", &RankingPreview::TimeEnd);
    m.Field("HasRewards", &RankingPreview::HasRewards);
    m.Field("Items", &RankingPreview::Items);
}

void RankingOverviewResponse::Ranking::Map(foundation::json::Mapper<Ranking>& m) {
    m.Field("RewardNextBooking", &Ranking::RewardNextBooking);
    m.Field("RewardItem", &Ranking::RewardItem);
    m.Field("Rankings", &Ranking::Rankings);
}

void RankingDetailResponse::RewardGroup::Map(foundation::json::Mapper<RewardGroup>& m) {
    m.Field("PositionFrom", &RewardGroup::PositionFrom);
    m.Field("PositionTo", &RewardGroup::PositionTo);
    m.Field("RewardItems", &RewardGroup::RewardItems);
}

// "Ranking" is a single RankingPreview here, whereas the overview's struct of that name holds a
// list of them under "Rankings".
void RankingDetailResponse::RankingData::Map(foundation::json::Mapper<RankingData>& m) {
    m.Field("Ranking", &RankingData::Ranking);
    m.Field("RewardGroups", &RankingData::RewardGroups);
    m.Field("CurrentItem", &RankingData::CurrentItem);
}

// Carries entries only, with no type or period, so whoever asked for the page must remember which
// ranking it extends.
void RankingItemsGetResponse::RankingData::Map(foundation::json::Mapper<RankingData>& m) {
    m.Field("Items", &RankingData::Items);
}

void RankingStatusResponse::Status::Map(foundation::json::Mapper<Status>& m) {
    m.Field("Type", &Status::Type);
    m.Field("HasOpenReward", &Status::HasOpenReward);
}

// The status list has its own small type and shares nothing with Item or RankingPreview.
void RankingStatusResponse::RankingData::Map(foundation::json::Mapper<RankingData>& m) {
    m.Field("RankingStatus", &RankingData::RankingStatus);
}

}  // namespace features::social::HallOfFame
