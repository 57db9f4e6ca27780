/*
 * Ties the JSON keys of the wall event's records to their members. Each answer type maps just its
 * BallData, whose content is then read through the record's own Map. Data is reached by two
 * routes, inside DataResponse and directly from a push payload in Event::ParseMessage, so a key
 * changed here changes both.
 */
#include "features/minigames/ramsesbug/RamsesBugData.h"

namespace features::minigames::RamsesBug {

void Wallet::Map(foundation::json::Mapper<Wallet>& m) {
    m.Field("Chips", &Wallet::Chips);
}

void Data::Map(foundation::json::Mapper<Data>& m) {
    m.Field("Type", &Data::Type);
    m.Field("BallsMin", &Data::BallsMin);
    m.Field("BallsMax", &Data::BallsMax);
    m.Field("BallsRiskMin", &Data::BallsRiskMin);
    m.Field("BallsRiskMax", &Data::BallsRiskMax);
    m.Field("BallsCollected", &Data::BallsCollected);
    m.Field("Prizes", &Data::Prizes);
    m.Field("RiskPrizes", &Data::RiskPrizes);
    m.Field("BallProgress", &Data::BallProgress);
    // Optional, so a payload without a wallet can be told from one with 0 chips.
    m.Field("Wallet", &Data::Wallet);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("BallData", &DataResponse::BallData);
}

void SlotPrize::Map(foundation::json::Mapper<SlotPrize>& m) {
    m.Field("Chips", &SlotPrize::Chips);
    m.Field("Slot", &SlotPrize::Slot);
}

void PlayRoot::Map(foundation::json::Mapper<PlayRoot>& m) {
    m.Field("StartPositions", &PlayRoot::StartPositions);
    m.Field("EndPositions", &PlayRoot::EndPositions);
    // Paths and Collisions arrive as strings that themselves hold JSON arrays, so they need a
    // second parse after this mapping.
    m.Field("Paths", &PlayRoot::Paths);
    m.Field("Collisions", &PlayRoot::Collisions);
    m.Field("Prizes", &PlayRoot::Prizes);
    m.Field("PrizeSum", &PlayRoot::PrizeSum);
}

void PlayResponse::Map(foundation::json::Mapper<PlayResponse>& m) {
    m.Field("BallData", &PlayResponse::BallData);
}

void RiskStep::Map(foundation::json::Mapper<RiskStep>& m) {
    m.Field("Chips", &RiskStep::Chips);
}

void SetRiskBetRoot::Map(foundation::json::Mapper<SetRiskBetRoot>& m) {
    m.Field("BetAmount", &SetRiskBetRoot::BetAmount);
    m.Field("Steps", &SetRiskBetRoot::Steps);
}

void SetRiskBetResponse::Map(foundation::json::Mapper<SetRiskBetResponse>& m) {
    m.Field("BallData", &SetRiskBetResponse::BallData);
}

}  // namespace features::minigames::RamsesBug
