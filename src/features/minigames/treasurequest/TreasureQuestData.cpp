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
    return GameStatus::Running;
}

std::int32_t DataResponse::Stage() const {
    return std::clamp(StageValue, 0, LastStage);
}

void DataResponse::UpdateData(const DataResponse& payload) {
    if (!payload.StatusString.empty()) {
        StatusString = payload.StatusString;
    }
    Progress = payload.Progress;
    FieldPosition = payload.FieldPosition;
    AmountThrows = payload.AmountThrows;
    if (RolledDices && payload.RolledDices) {
        const auto merge = [](std::optional<DiceData>& held, const std::optional<DiceData>& sent) {
            if (!sent) {
                return;
            }
            if (!held) {
                held.emplace();
            }
            held->number = sent->number;
            if (sent->reward) {
                held->reward = sent->reward;
            }
        };
        merge(RolledDices->dice1, payload.RolledDices->dice1);
        merge(RolledDices->dice2, payload.RolledDices->dice2);
    }
}

}  // namespace features::minigames::TreasureQuest
