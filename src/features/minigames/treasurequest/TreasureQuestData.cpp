/*
 * Binds the board's JSON to typed records and merges later pushes into a held one. The Map
 * functions tie keys to members, with nested records mapped by their own Map. Stage and
 * ParseStatus turn raw stored values into a bounded set of results, so unexpected input still
 * gives callers a usable one. UpdateData changes the record in place and leaves stage, costs, path
 * and theme alone.
 */
#include "features/minigames/treasurequest/TreasureQuestData.h"

#include <algorithm>

namespace features::minigames::TreasureQuest {

std::string_view ToString(ModifiedBy by) {
    switch (by) {
        case ModifiedBy::GetInfo:
            return "GetInfo";
        case ModifiedBy::RunPending:
            return "RunPending";
        case ModifiedBy::DiceRoll:
            return "DiceRoll";
        case ModifiedBy::DiceBuy:
            return "DiceBuy";
        case ModifiedBy::CollectDiceRewards:
            return "CollectDiceRewards";
        case ModifiedBy::CollectFieldReward:
            return "CollectFieldReward";
        case ModifiedBy::CollectFinalReward:
            return "CollectFinalReward";
        case ModifiedBy::Socket:
            return "Socket";
    }
    // Reached only by a value outside the enum, such as one cast from an integer; the switch
    // itself names every member.
    return "Socket";
}

std::string_view ToString(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::FieldReward:
            return "FieldReward";
        case RewardType::DiceReward:
            return "DiceReward";
        case RewardType::Both:
            return "Both";
    }
    return "None";
}

GameStatus ParseStatus(const std::string& text) {
    if (text == "collectable") {
        return GameStatus::Collectable;
    }
    if (text == "expired") {
        return GameStatus::Expired;
    }
    if (text == "running") {
        return GameStatus::Running;
    }
    if (text == "pending") {
        return GameStatus::Pending;
    }
    if (text == "closed") {
        return GameStatus::Closed;
    }
    // An empty status also ends here, so a record that has not received one yet counts as running.
    return GameStatus::Running;
}

std::int32_t DataResponse::Stage() const {
    return std::clamp(StageValue, 0, LastStage);
}

void DataResponse::UpdateData(const DataResponse& payload) {
    if (!payload.StatusString.empty()) {
        StatusString = payload.StatusString;
    }
    // These three are copied without a test for zero, so a push can bring the throws down from 1
    // to 0.
    Progress = payload.Progress;
    FieldPosition = payload.FieldPosition;
    AmountThrows = payload.AmountThrows;
    // Both sides must have dice: a push alone does not create RolledDices, though it can fill in
    // one missing die of a held pair.
    if (RolledDices && payload.RolledDices) {
        const auto merge = [](std::optional<DiceData>& held, const std::optional<DiceData>& sent) {
            if (!sent) {
                return;
            }
            if (!held) {
                held.emplace();
            }
            held->number = sent->number;
            // A push without a reward keeps the held one. A held die with number 4 and a reward
            // that receives only number 0 ends up as number 0 with that same reward.
            if (sent->reward) {
                held->reward = sent->reward;
            }
        };
        merge(RolledDices->dice1, payload.RolledDices->dice1);
        merge(RolledDices->dice2, payload.RolledDices->dice2);
    }
}

}  // namespace features::minigames::TreasureQuest

namespace features::minigames::TreasureQuest {

void FieldPosition::Map(foundation::json::Mapper<FieldPosition>& m) {
    m.Field("newFieldPosition", &FieldPosition::newFieldPosition);
}

void DiceData::Map(foundation::json::Mapper<DiceData>& m) {
    m.Field("number", &DiceData::number);
    m.Field("reward", &DiceData::reward);
}

void RollDiceData::Map(foundation::json::Mapper<RollDiceData>& m) {
    m.Field("dice1", &RollDiceData::dice1);
    m.Field("dice2", &RollDiceData::dice2);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("StatusString", &DataResponse::StatusString).Key("status");
    m.Field("Progress", &DataResponse::Progress);
    m.Field("FieldPosition", &DataResponse::FieldPosition);
    // The value is stored as sent, so 5 stays 5 in StageValue until NormalizeStage writes the
    // clamped 3 back; Stage() reads 3 either way.
    m.Field("Stage", &DataResponse::StageValue).Key("Stage");
    m.Field("AmountThrows", &DataResponse::AmountThrows);
    m.Field("JokerThrowCosts", &DataResponse::JokerThrowCosts);
    m.Field("Movement", &DataResponse::Movement);
    m.Field("RolledDices", &DataResponse::RolledDices);
    m.Field("Theme", &DataResponse::Theme);
    m.Field("DiceRewards", &DataResponse::DiceRewards);
    m.Field("FieldReward", &DataResponse::FieldReward);
    m.Field("FinalRewards", &DataResponse::FinalRewards);
}

void RequestDataResponse::Map(foundation::json::Mapper<RequestDataResponse>& m) {
    m.Field("Data", &RequestDataResponse::Data);
}

}  // namespace features::minigames::TreasureQuest
