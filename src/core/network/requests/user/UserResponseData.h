#pragma once
// UserResponseData: the player's block as the heartbeat and the user calls carry it under
// "user": profile, wallet, level, flags and payments. The user data applies it as a whole.
//
//   "user": {"id": "u-1", "name": "Ada", "wallet": {"chips": 125000, "real": 0}, "level": 12,
//            "levelProgress": 0.42, "rudevavJoker": 7, "casinoActive": "vantaro", ...}
//
// Members are matched by name without regard to case; Casino reads "casinoActive". The split
// tests are not read by name: the heartbeat fills them from "splitTests" by hand, with every
// value as text. A member whose value has the wrong type keeps its default (with the
// member-error line, silently for SupportBlock).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/LevelUpRewardParams.h"
#include "core/base/Wallet.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct UserResponseData {
    struct LevelUpData {
        std::vector<data::RewardHelper::LevelUpRewardParams> Cards;
        static void Map(foundation::json::Mapper<LevelUpData>& m);
    };

    std::string Id;
    std::string Name;
    std::string Email;
    network::Wallet Wallet;
    std::int32_t Newsletter = 0;
    std::string Locale;
    std::string Status;
    std::int64_t Created = 0;
    std::int32_t Level = 0;
    std::int32_t NextLevel = 0;
    float LevelProgress = 0;
    bool MaxLevel = false;
    std::string Avatar;
    std::int32_t RudevavJoker = 0;
    std::string GeoCountry;
    std::optional<LevelUpData> LevelUp;
    std::optional<std::int32_t> PurgeDate;
    bool IsFbUser = false;
    bool IsPayUser = false;
    bool IsSsoUser = false;
    std::string FreshDeskRecoveryId;
    std::string Gender;
    std::int32_t Payments = 0;
    float PaymentsSum = 0;
    std::string Affiliate;
    std::string CoBrand;
    std::string UserGroup;
    std::map<std::string, std::string> SplitTests;  // by hand, see above
    std::int32_t SupportBlock = 0;
    std::string Casino;  // "casinoActive"

    static void Map(foundation::json::Mapper<UserResponseData>& m);
};

}  // namespace core::network
