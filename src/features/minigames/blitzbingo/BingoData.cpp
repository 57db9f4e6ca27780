/*
 * Turns the event's JSON record into plain structs by tying each key to a member. The Map methods
 * nest: the response maps its Data, whose lists and Upgrade are mapped by their own types. Status
 * stays a text in the record until ParseBingoStatus converts it, and ChipsOf reduces a payout list
 * to one amount.
 */
#include "features/minigames/blitzbingo/BingoData.h"

namespace features::minigames::BlitzBingo {

// The comparison is case-sensitive, unlike that of the keys, so "Running" gives Pending.
BingoStatus ParseBingoStatus(std::string_view text) {
    if (text == "running") {
        return BingoStatus::Running;
    }
    if (text == "collectable") {
        return BingoStatus::Collectable;
    }
    if (text == "playable") {
        return BingoStatus::Playable;
    }
    if (text == "started") {
        return BingoStatus::Started;
    }
    return BingoStatus::Pending;
}

// Entries of 500 Chips, 3 of another type and 200 Chips give 700; an empty list gives 0.
std::int64_t ChipsOf(const std::vector<Payout>& payouts) {
    std::int64_t sum = 0;
    for (const auto& payout : payouts) {
        if (payout.Type == "Chips") {
            sum += payout.Amount;
        }
    }
    return sum;
}

void Payout::Map(foundation::json::Mapper<Payout>& m) {
    m.Field("Type", &Payout::Type);
    m.Field("Amount", &Payout::Amount);
}

void TicketBall::Map(foundation::json::Mapper<TicketBall>& m) {
    m.Field("Number", &TicketBall::Number);
    m.Field("Column", &TicketBall::Column);
    m.Field("Row", &TicketBall::Row);
    m.Field("Clicked", &TicketBall::Clicked);
    m.Field("Drawn", &TicketBall::Drawn);
}

void Drawing::Map(foundation::json::Mapper<Drawing>& m) {
    m.Field("Number", &Drawing::Number);
    m.Field("Column", &Drawing::Column);
}

void Upgrade::Map(foundation::json::Mapper<Upgrade>& m) {
    m.Field("UpgradeCostType", &Upgrade::UpgradeCostType);
    m.Field("UpgradeCostAmount", &Upgrade::UpgradeCostAmount);
    m.Field("PayoutField", &Upgrade::PayoutField);
    m.Field("PayoutBingo", &Upgrade::PayoutBingo);
}

// A new member needs a line here as well, or it is not read from the answer.
void BingoData::Map(foundation::json::Mapper<BingoData>& m) {
    m.Field("Status", &BingoData::Status);
    m.Field("BallsMin", &BingoData::BallsMin);
    m.Field("BallsMax", &BingoData::BallsMax);
    m.Field("BallsCurrent", &BingoData::BallsCurrent);
    m.Field("Progress", &BingoData::Progress);
    m.Field("Round", &BingoData::Round);
    m.Field("BallDrawOffset", &BingoData::BallDrawOffset);
    m.Field("TicketRows", &BingoData::TicketRows);
    m.Field("TicketColumns", &BingoData::TicketColumns);
    m.Field("PayoutField", &BingoData::PayoutField);
    m.Field("PayoutBingo", &BingoData::PayoutBingo);
    m.Field("TicketBalls", &BingoData::TicketBalls);
    // Drawing is both a type and this member's name; inside BingoData the plain name means the
    // member, a list of drawn balls.
    m.Field("Drawing", &BingoData::Drawing);
    m.Field("HasBingo", &BingoData::HasBingo);
    m.Field("HasUpgraded", &BingoData::HasUpgraded);
    m.Field("Upgrade", &BingoData::Upgrade);
}

// Data is optional, so a caller has to test it before use.
void Bingo2GameGetResponse::Map(foundation::json::Mapper<Bingo2GameGetResponse>& m) {
    m.Field("Data", &Bingo2GameGetResponse::Data);
}

}  // namespace features::minigames::BlitzBingo
