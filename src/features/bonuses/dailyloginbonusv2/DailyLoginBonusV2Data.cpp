#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char ch) {
                   return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
               };
               return lower(x) == lower(y);
           });
}

// An enumeration from its number or its name in any letter case.
template <class E, std::size_t N>
E ReadEnum(const foundation::json::Value& v, foundation::json::ReadContext& c,
           const std::array<std::pair<std::string_view, E>, N>& names) {
    if (v.IsString()) {
        for (const auto& [name, value] : names) {
            if (SameIgnoringCase(v.AsString(), name)) {
                return value;
            }
        }
    }
    const auto number = foundation::json::Codec<std::int64_t>::Read(v, c);
    for (const auto& [name, value] : names) {
        if (static_cast<std::int64_t>(value) == number) {
            return value;
        }
    }
    throw foundation::json::TypeError("unknown value " + v.ToText());
}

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
        case TeaserType::NextReward:
            break;
    }
    return "nextreward";
}

bool DataResponse::HasCollectable() const {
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

Codec<features::bonuses::DailyLoginBonusV2::DayRewards>::Rewards
Codec<features::bonuses::DailyLoginBonusV2::DayRewards>::Read(const Value& v, ReadContext& c) {
    using features::bonuses::DailyLoginBonusV2::DailyReward;
    Rewards rewards;
    if (v.IsNull()) {
        return rewards;
    }
    internal::RequireObject(v);
    v.ForEachMember([&](const std::string& key, const Value& item) {
        std::int32_t day = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day);
        if (error != std::errc() || end != key.data() + key.size()) {
            throw TypeError("day " + key + " is no whole number");
        }
        rewards.Entries.emplace_back(day, Codec<DailyReward>::Read(item, c));
    });
    return rewards;
}

Value Codec<features::bonuses::DailyLoginBonusV2::DayRewards>::Write(const Rewards& rewards) {
    Value object = Value::Object();
    for (const auto& [day, reward] : rewards.Entries) {
        object.Set(std::to_string(day),
                   Codec<features::bonuses::DailyLoginBonusV2::DailyReward>::Write(reward));
    }
    return object;
}

}  // namespace foundation::json
