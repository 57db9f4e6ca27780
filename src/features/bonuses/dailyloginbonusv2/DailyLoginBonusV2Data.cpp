/*
 * Converts the backend's JSON answer into the calendar records and answers small questions about
 * them. The Map functions bind member names to fields, and the two enum codecs pass their name
 * tables to one shared reader that accepts a name or a number. A value outside the table raises a
 * type error instead of producing an invalid enumerator.
 */
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The size check comes first, as std::equal would otherwise read past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char ch) {
                   // Folds ASCII letters only, independent of the locale: 'C' is 67 and becomes
                   // 99, 'c'. Other bytes must match exactly.
                   return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
               };
               return lower(x) == lower(y);
           });
}

// An enumeration from its number or its name in any letter case.
template <class E, std::size_t N>
E ReadEnum(const foundation::json::Value& v, foundation::json::ReadContext& c,
           const std::array<std::pair<std::string_view, E>, N>& names) {
    // A string is tried as a name first; one that matches none is not rejected yet but goes on to
    // the integer codec below.
    if (v.IsString()) {
        for (const auto& [name, value] : names) {
            if (SameIgnoringCase(v.AsString(), name)) {
                return value;
            }
        }
    }
    const auto number = foundation::json::Codec<std::int64_t>::Read(v, c);
    // The number is looked up rather than cast. For a status, 1 gives Collected, while 7 matches
    // no entry and ends in the error.
    for (const auto& [name, value] : names) {
        if (static_cast<std::int64_t>(value) == number) {
            return value;
        }
    }
    throw foundation::json::TypeError("unknown value " + v.ToText());
}

// Every enumerator needs an entry here, since the table decides which numbers are accepted as well
// as which names.
constexpr std::array<std::pair<std::string_view, RewardStatus>, 3> StatusNames{{
    {"Collectable", RewardStatus::Collectable},
    {"Collected", RewardStatus::Collected},
    {"Locked", RewardStatus::Locked},
}};

constexpr std::array<std::pair<std::string_view, TeaserType>, 3> TeaserNames{{
    {"NextReward", TeaserType::NextReward},
    {"Multiplier", TeaserType::Multiplier},
    {"Preview", TeaserType::Preview},
}};

}  // namespace

std::string LowerName(TeaserType type) {
    switch (type) {
        case TeaserType::Multiplier:
            return "multiplier";
        case TeaserType::Preview:
            return "preview";
        // NextReward shares the final return, which also covers a value outside the enumeration.
        // Without a default label, compilers can warn when a new enumerator is not handled.
        case TeaserType::NextReward:
            break;
    }
    return "nextreward";
}

// Works on a by-value copy, so the caller's record keeps its original type; "Joker" and "JOKER"
// are both replaced, other types come back unchanged.
DailyReward WithJokerShownAsRudevavJoker(DailyReward reward) {
    if (SameIgnoringCase(reward.Reward.Type, "joker")) {
        reward.Reward.Type = "rudevavjoker";
    }
    return reward;
}

bool DataResponse::HasCollectable() const {
    // Entries are pairs of day number and reward. An empty calendar gives false, so the start-up
    // check then opens nothing.
    return std::any_of(Rewards.Entries.begin(), Rewards.Entries.end(), [](const auto& entry) {
        return entry.second.Status == RewardStatus::Collectable;
    });
}

}  // namespace features::bonuses::DailyLoginBonusV2

namespace foundation::json {

using features::bonuses::DailyLoginBonusV2::RewardStatus;
using features::bonuses::DailyLoginBonusV2::TeaserType;

RewardStatus Codec<RewardStatus>::Read(const Value& v, ReadContext& c) {
    return features::bonuses::DailyLoginBonusV2::ReadEnum(
        v, c, features::bonuses::DailyLoginBonusV2::StatusNames);
}

TeaserType Codec<TeaserType>::Read(const Value& v, ReadContext& c) {
    return features::bonuses::DailyLoginBonusV2::ReadEnum(
        v, c, features::bonuses::DailyLoginBonusV2::TeaserNames);
}

}  // namespace foundation::json

namespace features::bonuses::DailyLoginBonusV2 {

void DailyReward::Map(foundation::json::Mapper<DailyReward>& m) {
    m.Field("Reward", &DailyReward::Reward);
    m.Field("Status", &DailyReward::Status);
    m.Field("Index", &DailyReward::Index);
}

void RequestDataResponse::Map(foundation::json::Mapper<RequestDataResponse>& m) {
    // The field is optional: an answer without it leaves it empty, which Feature::ApplyAnswer
    // takes as nothing to store.
    m.Field("Data", &RequestDataResponse::Data);
}

}  // namespace features::bonuses::DailyLoginBonusV2

namespace features::bonuses::DailyLoginBonusV2 {

// A new member of the record needs its line here too; without one it silently keeps its default.
void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("DaysLoggedIn", &DataResponse::DaysLoggedIn);
    m.Field("CurrentDay", &DataResponse::CurrentDay);
    m.Field("MultiplierPossible", &DataResponse::MultiplierPossible);
    m.Field("RequiredLoginsForMultiplier", &DataResponse::RequiredLoginsForMultiplier);
    m.Field("SequenceLength", &DataResponse::SequenceLength);
    m.Field("NextLogin", &DataResponse::NextLogin);
    m.Field("NextSequence", &DataResponse::NextSequence);
    m.Field("Rewards", &DataResponse::Rewards);
    m.Field("SubscriptionRewards", &DataResponse::SubscriptionRewards);
    m.Field("DaysRemaining", &DataResponse::DaysRemaining);
    m.Field("FirstLogin", &DataResponse::FirstLogin);
    m.Field("CanUnlockDay", &DataResponse::CanUnlockDay);
    // Held as a raw JSON value, so its shape is not checked while reading.
    m.Field("CurrentMultiplier", &DataResponse::CurrentMultiplier);
    m.Field("Teaser", &DataResponse::Teaser);
}

}  // namespace features::bonuses::DailyLoginBonusV2
