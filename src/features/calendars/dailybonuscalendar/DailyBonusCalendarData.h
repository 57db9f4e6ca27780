#pragma once
// The daily bonus calendar's state tree as the backend sends it with every calendar answer
// (namespace features::calendars::DailyBonusCalendar): doors, the Plus pass, the calendar
// currency, the raffle, the trophy factory ("secondary") and its talents.
//
//   DataResponse r = json::Read<DataResponse>(answer, path);
//   const DataResponse::Data& tree = *r.DailyBonusCalendar->Data;
//   tree.Calendar.Rewards[4].Status();            // Purchased, Open or Locked
//
// Keys are the members' names matched without regard to case unless a wire key is given.
// Talents::Config is not mapped: the requests rebuild it from "conf" after mapping
// (RebuildTalentsConfig). Times are Unix seconds; the derived dates are device-local and
// every comparison with "now" uses the server time.
//
// Rules: plain data, main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avatar.h"
#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::calendars::DailyBonusCalendar {

struct DataResponse : core::network::BaseResponse {
    using SerializedReward = core::data::SerializedReward;

    struct PlusSerializedReward : SerializedReward {
        // The parts of a bundle; none for a single reward.
        std::optional<std::vector<SerializedReward>> Rewards;

        static void Map(foundation::json::Mapper<PlusSerializedReward>& m);
    };

    struct PlusReward {
        bool Active = false;
        bool Bought = false;
        std::optional<PlusSerializedReward> Reward;
        std::string Title;

        static void Map(foundation::json::Mapper<PlusReward>& m);
    };

    struct DayConfig {
        enum class RewardState { Open = 0, Purchased = 1, Locked = 2 };

        bool Active = false;
        bool Bought = false;
        std::optional<SerializedReward> Reward;
        DataResponse::PlusReward PlusReward;
        int Day = 0;
        bool Milestone = false;
        int MilestoneMultiplier = 0;
        // The door's price in calendar currency.
        int Prize = 0;

        // Bought wins over Active.
        RewardState Status() const;
        // Locked while the Plus reward is not active, whatever its Bought says.
        RewardState PlusRewardStatus() const;
        bool IsTicketReward() const;

        static void Map(foundation::json::Mapper<DayConfig>& m);
    };

    struct Calendar {
        int End = 0;
        std::vector<DayConfig> Rewards;
        int CurrentDay = 0;

        foundation::DateTime EndDateTime() const { return foundation::UnixTime::ToDateTime(End); }
        bool IsCurrentDayCollected() const;
        // The server time now plus (index - CurrentDay) days.
        foundation::DateTime GetCalendarDayDate(int index) const;

        static void Map(foundation::json::Mapper<Calendar>& m);
    };

    struct Collectables {
        int Amount = 0;
        float LevelProgress = 0;

        static void Map(foundation::json::Mapper<Collectables>& m);
    };

    struct Secondary {
        int StorageMaxAmount = 0;
        int StorageExpansionAmount = 0;
        float AmountPerSecond = 0;
        float AmountPerHour = 0;
        int Amount = 0;
        float Progress = 0;
        int CollectionBaseAt = 0;

        foundation::DateTime CollectionBaseAtDateTime() const {
            return foundation::UnixTime::ToDateTime(CollectionBaseAt);
        }

        static void Map(foundation::json::Mapper<Secondary>& m);
    };

    struct JokerExchangeConfig {
        int Joker = 0;
        int Amount = 0;

        static void Map(foundation::json::Mapper<JokerExchangeConfig>& m);
    };

    struct Booster {
        std::string Name;
        int Jokers = 0;
        int Spins = 0;

        static void Map(foundation::json::Mapper<Booster>& m);
    };

    struct ShopItem {
        std::string Slug;
        int MobileUsdPrice = 0;
        std::vector<SerializedReward> Details;
        std::int64_t ChipsOnlyTotal = 0;
        std::int64_t ChipsTotal = 0;

        static void Map(foundation::json::Mapper<ShopItem>& m);
    };

    struct Plus {
        bool Bought = false;
        std::string BoughtVariant;
        std::vector<ShopItem> ShopItems;

        static void Map(foundation::json::Mapper<Plus>& m);
    };

    struct RaffleOutput {
        std::vector<std::string> Drawn;

        static void Map(foundation::json::Mapper<RaffleOutput>& m);
    };

    struct Broadcast {
        std::string Slug;
        std::string Status;
        int Start = 0;
        int End = 0;
        std::string StreamURL;
        std::optional<RaffleOutput> Output;

        foundation::DateTime StartDateTime() const {
            return foundation::UnixTime::ToDateTime(Start);
        }
        // The first drawn string, one digit a symbol (a non-digit counts as 0).
        std::vector<int> Drawn() const;

        static void Map(foundation::json::Mapper<Broadcast>& m);
    };

    struct RaffleConfigPrize {
        std::string Slug;
        int Amount = 0;
        std::int64_t AltChips = 0;
        std::string Title;

        static void Map(foundation::json::Mapper<RaffleConfigPrize>& m);
    };

    struct RaffleConfig {
        // The ticket's price in calendar currency.
        int Prize = 0;
        std::vector<RaffleConfigPrize> Prizes;

        static void Map(foundation::json::Mapper<RaffleConfig>& m);
    };

    struct RaffleTicket {
        std::vector<int> Config;
        std::vector<int> Matches;
        std::string BroadcastSlug;

        static void Map(foundation::json::Mapper<RaffleTicket>& m);
    };

    struct Winner {
        core::data::Avatar::AvatarData AvatarData;

        static void Map(foundation::json::Mapper<Winner>& m);
    };

    struct Effect {
        foundation::json::Value Type;
        int Amount = 0;
        float Multiplier = 0;
        std::string Requirement;

        static void Map(foundation::json::Mapper<Effect>& m);
    };

    struct RequirementConfig {
        int Days = 0;
        std::string TalentType;
        bool PlusMember = false;
        bool GoldMember = false;

        static void Map(foundation::json::Mapper<RequirementConfig>& m);
    };

    struct Price {
        std::string Type;
        int Amount = 0;

        static void Map(foundation::json::Mapper<Price>& m);
    };

    struct TalentConfig {
        RequirementConfig Requirement;
        DataResponse::Effect Effect;
        DataResponse::Price Price;

        static void Map(foundation::json::Mapper<TalentConfig>& m);
    };

    struct Talent : TalentConfig {
        int CurrentLevel = 0;
        int MaxLevel = 0;

        static void Map(foundation::json::Mapper<Talent>& m);
    };

    using TalentMap = std::map<std::string, Talent>;

    struct TalentsUpgrade {
        TalentMap Production;
        TalentMap Storage;
        TalentMap Collection;

        static void Map(foundation::json::Mapper<TalentsUpgrade>& m);
    };

    struct UpgradeLevel {
        int Current = 0;
        int Max = 0;

        static void Map(foundation::json::Mapper<UpgradeLevel>& m);
    };

    struct TalentsUpgradeLevels {
        std::optional<UpgradeLevel> StorageExpansion;
        std::optional<UpgradeLevel> ProductionExpansion;
        std::optional<UpgradeLevel> CollectionExpansion;

        static void Map(foundation::json::Mapper<TalentsUpgradeLevels>& m);
    };

    struct Talents {
        // Per talent name the configuration of each level, level 1 first; none until rebuilt.
        std::optional<std::map<std::string, std::vector<TalentConfig>>> Config;
        std::optional<TalentsUpgrade> Upgrades;
        std::optional<TalentsUpgradeLevels> CurrentLevels;

        static void Map(foundation::json::Mapper<Talents>& m);
    };

    struct Data {
        DataResponse::Secondary Secondary;
        std::map<std::string, RaffleConfig> RaffleConfigs;
        std::map<std::string, std::vector<Winner>> Winners;
        std::vector<RaffleTicket> Raffles;
        DataResponse::Collectables Collectables;
        DataResponse::Calendar Calendar;
        std::vector<JokerExchangeConfig> JokerExchange;
        std::vector<Booster> Boosters;
        std::vector<Broadcast> Broadcasts;
        DataResponse::Plus Plus;
        std::optional<DataResponse::Talents> Talents;

        static void Map(foundation::json::Mapper<Data>& m);
    };

    struct DailyBonusCalendarData {
        std::optional<DataResponse::Data> Data;

        static void Map(foundation::json::Mapper<DailyBonusCalendarData>& m);
    };

    std::optional<DailyBonusCalendarData> DailyBonusCalendar;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

// The talent purchase's answer: the bought talent at its new level.
struct BuyTalentUpgradeResponse : core::network::BaseResponse {
    struct Root {
        std::optional<DataResponse::Talent> Data;

        static void Map(foundation::json::Mapper<Root>& m);
    };

    std::optional<Root> DailyBonusCalendar;

    static void Map(foundation::json::Mapper<BuyTalentUpgradeResponse>& m);
};

}  // namespace features::calendars::DailyBonusCalendar
