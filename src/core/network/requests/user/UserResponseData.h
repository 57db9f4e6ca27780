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
        static void Map(foundation::json::Mapper<LevelUpData>& m) {
            m.Field("Cards", &LevelUpData::Cards);
        }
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

    static void Map(foundation::json::Mapper<UserResponseData>& m) {
        using U = UserResponseData;
        m.Field("Id", &U::Id);
        m.Field("Name", &U::Name);
        m.Field("Email", &U::Email);
        m.Field("Wallet", &U::Wallet);
        m.Field("Newsletter", &U::Newsletter);
        m.Field("Locale", &U::Locale);
        m.Field("Status", &U::Status);
        m.Field("Created", &U::Created);
        m.Field("Level", &U::Level);
        m.Field("NextLevel", &U::NextLevel);
        m.Field("LevelProgress", &U::LevelProgress);
        m.Field("MaxLevel", &U::MaxLevel);
        m.Field("Avatar", &U::Avatar);
        m.Field("RudevavJoker", &U::RudevavJoker);
        m.Field("GeoCountry", &U::GeoCountry);
        m.Field("LevelUp", &U::LevelUp);
        m.Field("PurgeDate", &U::PurgeDate);
        m.Field("IsFbUser", &U::IsFbUser);
        m.Field("IsPayUser", &U::IsPayUser);
        m.Field("IsSsoUser", &U::IsSsoUser);
        m.Field("FreshDeskRecoveryId", &U::FreshDeskRecoveryId);
        m.Field("Gender", &U::Gender);
        m.Field("Payments", &U::Payments);
        m.Field("PaymentsSum", &U::PaymentsSum);
        m.Field("Affiliate", &U::Affiliate);
        m.Field("CoBrand", &U::CoBrand);
        m.Field("UserGroup", &U::UserGroup);
        m.Field("SupportBlock", &U::SupportBlock).SuppressErrorLogging();
        m.Field("Casino", &U::Casino).Key("casinoActive");
    }
};

}  // namespace core::network
