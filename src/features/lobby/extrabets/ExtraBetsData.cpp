/*
 * Binds the JSON keys of the extra-bets answers and pushes to the record fields, one Map function
 * per record. The mapper reaches nested records through their own Map, so a new field needs both a
 * member and a line here.
 */
#include "features/lobby/extrabets/ExtraBetsData.h"

namespace features::lobby::ExtraBets {

void LatestReward::Map(foundation::json::Mapper<LatestReward>& m) {
    m.Field("reward", &LatestReward::Reward);
    m.Field("betSize", &LatestReward::BetSize);
    m.Field("slotSlug", &LatestReward::SlotSlug);
}

// Value is optional because the backend sends null for it, as with chips.
void InfoLayerReward::Map(foundation::json::Mapper<InfoLayerReward>& m) {
    m.Field("type", &InfoLayerReward::Type);
    m.Field("amount", &InfoLayerReward::Amount);
    m.Field("value", &InfoLayerReward::Value);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("status", &DataResponse::Status);
    m.Field("latestRewards", &DataResponse::LatestRewards);
    m.Field("betSizes", &DataResponse::BetSizes);
    m.Field("userBetSize", &DataResponse::UserBetSize);
    m.Field("userBetActive", &DataResponse::UserBetActive);
    m.Field("infoLayerRewards", &DataResponse::InfoLayerRewards);
    m.Field("theme", &DataResponse::Theme);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("data", &GetResponse::Data);
}

// The two rewards are optional since not every push carries them; ParseMessage tests each before
// use and tells the kinds apart by "event".
void SocketRewardsPayload::Map(foundation::json::Mapper<SocketRewardsPayload>& m) {
    m.Field("event", &SocketRewardsPayload::Event);
    m.Field("wonReward", &SocketRewardsPayload::WonReward);
    m.Field("latestRewards", &SocketRewardsPayload::LatestRewards);
}

void SocketRewardsResponse::Map(foundation::json::Mapper<SocketRewardsResponse>& m) {
    m.Field("payload", &SocketRewardsResponse::Payload);
}

}  // namespace features::lobby::ExtraBets
