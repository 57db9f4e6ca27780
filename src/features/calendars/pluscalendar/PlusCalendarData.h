#pragma once
// The plus calendar as the backend sends it (namespace features::calendars::PlusCalendar::
// Network): the season's stages, the Plus pass offers and the booster's end.
//
//   GetResponse r = json::Read<GetResponse>(answer, path);
//   const Stage& today = r.Data->Stages[2];
//   today.Collectable(r.Data->PlusEnabled);      // by flags and progress
//   today.Progress();                            // 0..1
//
// Keys are the members' names matched without regard to case; ProgressInt reads "progress"
// and InternalCollectable "collectable". A stage's status arrives as text ("running",
// "missed", "failed", "locked", "finished"). ExpireAbsolute and BoosterExpireAbsolute are not
// on the wire: the calendar read sets them once from the server time and the "...Diff"
// seconds; ExpireLastGoal is already Unix seconds.
//
// Rules: plain data, main thread only. A calendar is replaced whole by every read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace features::calendars::PlusCalendar::Network {

enum class StageStatus : std::int32_t {
    Running = 0,
    Missed = 1,
    Failed = 2,
    Locked = 3,
    Finished = 4
};

struct StatusTypes {
    static constexpr std::string_view Running = "running";
};

// The wire text of a status.
std::string_view StatusText(StageStatus status);

struct StageTypes {
    static constexpr std::string_view Default = "default";
    static constexpr std::string_view SpecialReward = "special-reward";
};

struct Stage {
    std::int32_t Number = 0;
    StageStatus Status = StageStatus::Running;
    std::string Type;
    std::string Goal;
    std::int32_t ProgressInt = 0;
    bool InternalCollectable = false;
    bool CollectedRewardsFree = false;
    bool CollectedRewardsPlus = false;
    std::vector<core::data::SerializedReward> RewardsFree;
    std::vector<core::data::SerializedReward> RewardsPlus;
    std::int32_t ExpireDiff = 0;
    std::int32_t JokerPrice = 0;
    std::int32_t JokerUnlockStages = 0;
    foundation::DateTime ExpireAbsolute;

    // ProgressInt clamped to 0..100, as 0..1.
    float Progress() const;
    // The backend's flag; else, free rewards taken, the Plus ones while a pass is held; else
    // progress exactly 100.
    bool Collectable(bool plusEnabled) const;
    // The same against the calendar the event holds.
    bool Collectable() const;
    bool IsPast() const {
        return Status == StageStatus::Missed || Status == StageStatus::Failed ||
               Status == StageStatus::Finished;
    }

    static void Map(foundation::json::Mapper<Stage>& m);
};

struct PlusShopItem {
    std::string Slug;
    std::int32_t Tier = 0;
    std::int32_t MobileUsdPrice = 0;
    std::optional<double> PriceWas;
    std::string Currency;
    std::vector<core::data::SerializedReward> Details;
    std::int64_t ChipsOnlyTotal = 0;
    std::int64_t ChipsTotal = 0;

    static void Map(foundation::json::Mapper<PlusShopItem>& m);
};

struct Data {
    std::string StageUnit;
    std::int32_t StageAmount = 0;
    bool PlusEnabled = false;
    bool RewardOpen = false;
    bool RewardPlusOpen = false;
    std::int32_t ExpireLastGoal = 0;
    std::int32_t ExpireCalendar = 0;
    std::int32_t SpecialRewardDuration = 0;
    std::int32_t SpecialRewardDays = 0;
    std::vector<Stage> Stages;
    std::vector<PlusShopItem> PlusShopItems;
    std::int32_t BoosterExpireDiff = 0;
    bool PlusChipsMultiplier = false;
    std::int32_t BoosterJokerPrice = 0;
    foundation::DateTime BoosterExpireAbsolute;

    // ExpireLastGoal lies before the server clock.
    bool SeasonOver(std::int64_t serverNow) const;
    // BoosterExpireAbsolute lies after the server clock.
    bool BoosterRunning(std::int64_t serverNow) const;

    static void Map(foundation::json::Mapper<Data>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<Network::Data> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

// Unix seconds of a date-time.
std::int64_t Seconds(const foundation::DateTime& date);
// The server time now, in Unix seconds.
std::int64_t ServerNow();

}  // namespace features::calendars::PlusCalendar::Network

namespace foundation::json {

template <>
struct Codec<features::calendars::PlusCalendar::Network::StageStatus> {
    using Status = features::calendars::PlusCalendar::Network::StageStatus;
    static Status Read(const Value& v, ReadContext& c);
    static Value Write(Status v);
};

}  // namespace foundation::json
