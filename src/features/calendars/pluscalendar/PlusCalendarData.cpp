/*
 * Turns the backend's calendar answer into plain structs and answers questions about them. Each
 * Map method ties JSON keys to members, and a response reaches its stages through nested mapping:
 * GetResponse to Data to Stage, with the StageStatus codec handling the status. One table serves
 * both directions of that codec. The time checks compare Unix seconds, so callers pass the result
 * of ServerNow() or another value in the same unit.
 */
#include "features/calendars/pluscalendar/PlusCalendarData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/DataManager.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"

namespace features::calendars::PlusCalendar::Network {

namespace {

namespace json = foundation::json;

// A new status needs a row here and a larger array size; without the row, reading it throws and
// StatusText returns an empty view.
constexpr std::array<std::pair<std::string_view, StageStatus>, 5> StatusNames{{
    {StatusTypes::Running, StageStatus::Running},
    {"missed", StageStatus::Missed},
    {"failed", StageStatus::Failed},
    {"locked", StageStatus::Locked},
    {"finished", StageStatus::Finished},
}};

}  // namespace

// The returned view points at string literals from the table, so it stays valid for the whole run.
std::string_view StatusText(StageStatus status) {
    for (const auto& [text, value] : StatusNames) {
        if (value == status) {
            return text;
        }
    }
    return {};
}

// Clamping keeps the result within 0..1: 45 gives 0.45, 130 gives 1.0 and -5 gives 0.0.
float Stage::Progress() const {
    return static_cast<float>(std::clamp(ProgressInt, 0, 100)) / 100.0f;
}

bool Stage::Collectable(bool plusEnabled) const {
    if (InternalCollectable) {
        return true;
    }
    // Once the free rewards are taken, progress no longer counts: at 100 with no pass the answer
    // is false, and with a pass it is true until the Plus rewards are taken too.
    if (CollectedRewardsFree) {
        return !CollectedRewardsPlus && plusEnabled;
    }
    return ProgressInt == 100;
}

bool Stage::Collectable() const {
    const auto* event = Event::Instance();
    // Without an event or its data the pass counts as not held, so the backend flag and full
    // progress can still make the stage collectable.
    return Collectable(event && event->Data() && event->Data()->PlusEnabled);
}

void Stage::Map(json::Mapper<Stage>& m) {
    m.Field("Number", &Stage::Number);
    m.Field("Status", &Stage::Status);
    m.Field("Type", &Stage::Type);
    m.Field("Goal", &Stage::Goal).SuppressErrorLogging();
    m.Field("ProgressInt", &Stage::ProgressInt).Key("progress");
    m.Field("InternalCollectable", &Stage::InternalCollectable).Key("collectable");
    m.Field("CollectedRewardsFree", &Stage::CollectedRewardsFree);
    m.Field("CollectedRewardsPlus", &Stage::CollectedRewardsPlus);
    m.Field("RewardsFree", &Stage::RewardsFree);
    m.Field("RewardsPlus", &Stage::RewardsPlus);
    m.Field("ExpireDiff", &Stage::ExpireDiff);
    m.Field("JokerPrice", &Stage::JokerPrice);
    m.Field("JokerUnlockStages", &Stage::JokerUnlockStages);
}

void PlusShopItem::Map(json::Mapper<PlusShopItem>& m) {
    m.Field("Slug", &PlusShopItem::Slug);
    m.Field("Tier", &PlusShopItem::Tier);
    m.Field("MobileUsdPrice", &PlusShopItem::MobileUsdPrice);
    m.Field("PriceWas", &PlusShopItem::PriceWas);
    m.Field("Currency", &PlusShopItem::Currency);
    m.Field("Details", &PlusShopItem::Details);
    m.Field("ChipsOnlyTotal", &PlusShopItem::ChipsOnlyTotal);
    m.Field("ChipsTotal", &PlusShopItem::ChipsTotal);
}

// The comparison is strict: with ExpireLastGoal at 1000, the season is not over at 1000 but is at
// 1001.
bool Data::SeasonOver(std::int64_t serverNow) const {
    return ExpireLastGoal < serverNow;
}

bool Data::BoosterRunning(std::int64_t serverNow) const {
    // At the exact end second the booster has already stopped. BoosterExpireAbsolute must be set
    // before this is asked, since Map does not fill it.
    return Seconds(BoosterExpireAbsolute) > serverNow;
}

void Data::Map(json::Mapper<Data>& m) {
    m.Field("StageUnit", &Data::StageUnit);
    m.Field("StageAmount", &Data::StageAmount);
    m.Field("PlusEnabled", &Data::PlusEnabled);
    m.Field("RewardOpen", &Data::RewardOpen);
    m.Field("RewardPlusOpen", &Data::RewardPlusOpen);
    m.Field("ExpireLastGoal", &Data::ExpireLastGoal);
    m.Field("ExpireCalendar", &Data::ExpireCalendar);
    m.Field("SpecialRewardDuration", &Data::SpecialRewardDuration);
    m.Field("SpecialRewardDays", &Data::SpecialRewardDays);
    m.Field("Stages", &Data::Stages);
    m.Field("PlusShopItems", &Data::PlusShopItems);
    m.Field("BoosterExpireDiff", &Data::BoosterExpireDiff).Key("boosterExpireDiff");
    m.Field("PlusChipsMultiplier", &Data::PlusChipsMultiplier);
    m.Field("BoosterJokerPrice", &Data::BoosterJokerPrice);
}

std::int64_t Seconds(const foundation::DateTime& date) {
    return foundation::UnixTime::ToTimestamp(date);
}

std::int64_t ServerNow() {
    return Seconds(core::data::DataManager::CurrentServerTime());
}

}  // namespace features::calendars::PlusCalendar::Network

namespace foundation::json {

using features::calendars::PlusCalendar::Network::StageStatus;

StageStatus Codec<StageStatus>::Read(const Value& v, ReadContext& c) {
    const auto& names = features::calendars::PlusCalendar::Network::StatusNames;
    if (v.IsString()) {
        for (const auto& [text, value] : names) {
            // Text must match a table entry exactly, including case.
            if (v.AsString() == text) {
                return value;
            }
        }
    }
    const auto number = Codec<std::int64_t>::Read(v, c);
    // Numbers are looked up rather than cast, so 3 becomes Locked while 7 matches nothing and
    // throws instead of producing an invalid enum value.
    for (const auto& [text, value] : names) {
        if (static_cast<std::int64_t>(value) == number) {
            return value;
        }
    }
    throw TypeError("unknown stage status " + v.ToText());
}

Value Codec<StageStatus>::Write(StageStatus v) {
    return Value(std::string(features::calendars::PlusCalendar::Network::StatusText(v)));
}

}  // namespace foundation::json

namespace features::calendars::PlusCalendar::Network {

// Data is an optional, so test that it holds a value before reaching for the stages.
void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data).Key("data");
}

}  // namespace features::calendars::PlusCalendar::Network
