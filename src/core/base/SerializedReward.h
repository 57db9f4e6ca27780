#pragma once
// SerializedReward: a reward as the backend describes it, in the one record format that daily
// bonuses, shop goods, event prizes, mailbox gifts and welcome gifts share. The reward model
// normalises it into a displayable reward; answers embed it as a member or a list.
//
//   "welcomeZq2": [{"type": "chips", "amount": "5000"}, {"type": "boosterxp", "duration": 3600}]
//
// Reading never fails as a whole and never writes an error line: a member whose value cannot
// be read keeps its default and the rest of the record is read. Clone makes an independent
// copy by writing the record and reading it back.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace core::data {

// Presentation data of a reward (the member Meta).
struct RewardMetaData {
    float Multiplier = 0;
    std::string AmountText;
    float MaxMultiplier = 0;

    static void Map(foundation::json::Mapper<RewardMetaData>& m);
};

struct SerializedReward {
    std::string Slug;
    std::string Extra;
    std::string Multiplier;
    std::int32_t Duration = 0;
    std::string Type;
    std::optional<RewardMetaData> Meta;
    std::string Data;
    std::string Amount;
    std::string AmountText;
    std::string SubType;
    std::string Value;
    std::string InventoryItem;
    std::string Currency;
    std::int32_t Lifetime = 0;
    std::int64_t Spins = 0;
    std::string Theme;
    std::string Path;

    virtual ~SerializedReward() = default;

    SerializedReward Clone() const {
        return foundation::json::Read<SerializedReward>(foundation::json::Write(*this));
    }

    static void Map(foundation::json::Mapper<SerializedReward>& m);
};

}  // namespace core::data
