/*
 * Answers questions about talents from the event's data: their levels, the config of a level,
 * whether requirements are met and how many trophies have built up. Private accessors step through
 * the optional layers and return null for a missing one, so callers can fall back to a default
 * such as 0 or an empty optional. Talent states sit in three groups, one per line, while configs
 * sit in one map by name, where index 0 belongs to level 1. Trophy figures are worked out from
 * CollectionBaseAt and the time passed in, with nothing cached. Only ReplaceTalent and
 * UpdateTalent change data.
 */
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "foundation/Log.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using UpgradeLevel = DataResponse::UpgradeLevel;
using TalentMap = DataResponse::TalentMap;

int ClampedLevel(const std::optional<UpgradeLevel>& level) {
    if (!level) {
        return 0;
    }
    // The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when the
    // upper bound lies below the lower. Current 7 with Max 5 gives 5; Max -1 gives 0.
    return std::clamp(level->Current, 0, std::max(level->Max, 0));
}

// The member pointer lets one accessor serve each expansion level. The result points into data and
// must not outlive it. Null means that the levels object is missing; a non-null pointer can still
// lead to an empty optional.
const std::optional<UpgradeLevel>* Levels(
    const DataResponse::Data& data,
    std::optional<UpgradeLevel> DataResponse::TalentsUpgradeLevels::*member) {
    if (!data.Talents || !data.Talents->CurrentLevels) {
        return nullptr;
    }
    return &((*data.Talents->CurrentLevels).*member);
}

int LevelOf(const DataResponse::Data& data,
            std::optional<UpgradeLevel> DataResponse::TalentsUpgradeLevels::*member) {
    const auto* level = Levels(data, member);
    return level ? ClampedLevel(*level) : 0;
}

const TalentMap* Group(const DataResponse::Data& data,
                       TalentMap DataResponse::TalentsUpgrade::*group) {
    if (!data.Talents || !data.Talents->Upgrades) {
        return nullptr;
    }
    return &((*data.Talents->Upgrades).*group);
}

// A missing group counts as one without the name, so callers need no null check of their own
// before at().
bool Holds(const TalentMap* group, const std::string& name) {
    return group && group->contains(name);
}

const std::vector<DataResponse::TalentConfig>* Levels(const DataResponse::Data& data,
                                                      const std::string& name) {
    if (!data.Talents || !data.Talents->Config) {
        return nullptr;
    }
    const auto found = data.Talents->Config->find(name);
    return found == data.Talents->Config->end() ? nullptr : &found->second;
}

// Negative when now lies before CollectionBaseAt, a case the trophy methods have to allow for.
double ElapsedSeconds(const DataResponse::Data& data, const foundation::DateTime& now) {
    return static_cast<double>(foundation::UnixTime::ToTimestamp(now)) -
           static_cast<double>(data.Secondary.CollectionBaseAt);
}

int StorageMax(const DataResponse::Data& data) {
    return std::max(data.Secondary.StorageMaxAmount, 0);
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix);
}

}  // namespace

int TalentsFactoryHelper::CurrentProductionExpansionLevel(const Data& data) {
    return LevelOf(data, &DataResponse::TalentsUpgradeLevels::ProductionExpansion);
}

int TalentsFactoryHelper::CurrentStorageExpansionLevel(const Data& data) {
    return LevelOf(data, &DataResponse::TalentsUpgradeLevels::StorageExpansion);
}

int TalentsFactoryHelper::CurrentCollectionExpansionLevel(const Data& data) {
    return LevelOf(data, &DataResponse::TalentsUpgradeLevels::CollectionExpansion);
}

// The level is a zero-based index into the list, so 0 returns the config of level 1. An unknown
// name or an index outside the list gives nothing.
std::optional<DataResponse::TalentConfig> TalentsFactoryHelper::GetTalentConfig(
    const Data& data, const std::string& name, int level) {
    const auto* levels = Levels(data, name);
    if (!levels || level < 0 || static_cast<std::size_t>(level) >= levels->size()) {
        return std::nullopt;
    }
    return (*levels)[static_cast<std::size_t>(level)];
}

// The groups are searched in the order Production, Collection, Storage, and the first match wins.
// The result is a copy, so a change to it does not reach the data; ReplaceTalent is the way to
// write.
std::optional<DataResponse::Talent> TalentsFactoryHelper::GetCurrentTalentUpgrade(
    const Data& data, const std::string& name) {
    for (auto group :
         {&DataResponse::TalentsUpgrade::Production, &DataResponse::TalentsUpgrade::Collection,
          &DataResponse::TalentsUpgrade::Storage}) {
        if (const auto* talents = Group(data, group); Holds(talents, name)) {
            return talents->at(name);
        }
    }
    return std::nullopt;
}

std::optional<DataResponse::TalentConfig> TalentsFactoryHelper::GetCurrentTalentConfig(
    const Data& data, const std::string& name) {
    const auto talent = GetCurrentTalentUpgrade(data, name);
    // Level 0 has no config of its own yet; level 1 reads index 0.
    if (!talent || talent->CurrentLevel < 1) {
        return std::nullopt;
    }
    return GetTalentConfig(data, name, talent->CurrentLevel - 1);
}

std::optional<DataResponse::TalentConfig> TalentsFactoryHelper::GetNextTalentConfig(
    const Data& data, const std::string& name) {
    const auto talent = GetCurrentTalentUpgrade(data, name);
    if (!talent) {
        foundation::Log::Error(
            "DataResponse.TalentConfig - GetNextTalentConfig - upgrade is NIL! name: " + name,
            LogChannelName);
        return std::nullopt;
    }
    // At level 2 of 5 the index is 2, the config of level 3. At 5 of 5 it is 4, so the last level
    // is returned again instead of nothing. With both values 0 the index is -1, which
    // GetTalentConfig answers with nothing.
    const int index =
        talent->CurrentLevel == talent->MaxLevel ? talent->CurrentLevel - 1 : talent->CurrentLevel;
    return GetTalentConfig(data, name, index);
}

std::optional<DataResponse::TalentConfig> TalentsFactoryHelper::GetNextTalentConfig(
    const std::string& name) {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return std::nullopt;
    }
    return GetNextTalentConfig(*event->Data(), name);
}

Event::TalentType TalentsFactoryHelper::GetTalentType(const Data& data, const std::string& name) {
    if (Holds(Group(data, &DataResponse::TalentsUpgrade::Production), name)) {
        return TalentType::Production;
    }
    if (Holds(Group(data, &DataResponse::TalentsUpgrade::Collection), name)) {
        return TalentType::Collection;
    }
    if (Holds(Group(data, &DataResponse::TalentsUpgrade::Storage), name)) {
        return TalentType::Storage;
    }
    // An unknown name also comes out as Production, so this result does not prove that the talent
    // exists.
    return TalentType::Production;
}

// Adds up the levels of the storage talents whose name contains "storage-expansion": levels 3 and
// 2 give 5. CurrentStorageExpansionLevel differs in that it reads the separate CurrentLevels
// entry.
int TalentsFactoryHelper::GetStorageExpansionLevel(const Data& data) {
    const auto* storage = Group(data, &DataResponse::TalentsUpgrade::Storage);
    if (!storage) {
        return 0;
    }
    int sum = 0;
    for (const auto& [name, talent] : *storage) {
        if (name.find("storage-expansion") != std::string::npos) {
            sum += talent.CurrentLevel;
        }
    }
    return sum;
}

int TalentsFactoryHelper::GetStorageAmount(const Data& data, const std::string& name) {
    const auto* storage = Group(data, &DataResponse::TalentsUpgrade::Storage);
    int amount = 1;
    if (Holds(storage, name)) {
        amount = storage->at(name).Effect.Amount;
    }
    // Each expansion level adds the base amount once more: amount 20 with expansion levels summing
    // to 2 gives 60. A name that is not in the storage group counts with a base of 1.
    return amount * (GetStorageExpansionLevel(data) + 1);
}

// Starts from the config's own amount and lets special names replace it. The storekeeper test
// comes last and matches anywhere in the name, so it wins over the others. The storage-expansion
// and storekeeper figures come from data, so they do not vary with the config passed in.
std::string TalentsFactoryHelper::AmountText(const Data& data, const std::string& name,
                                             const TalentConfig& config) {
    std::string text = std::to_string(config.Effect.Amount);
    if (StartsWith(name, "storage-expansion")) {
        text = std::to_string(data.Secondary.StorageExpansionAmount);
    }
    if (StartsWith(name, "marketing-1")) {
        text = config.Effect.Requirement;
    }
    if (name.find("storekeeper") != std::string::npos) {
        text = std::to_string(GetStorageAmount(data, name));
    }
    return text;
}

// Overwrites existing entries only; a name found nowhere is not added. The loop does not stop at a
// match, so a name held by two groups is changed in both.
void TalentsFactoryHelper::ReplaceTalent(Data& data, const std::string& name,
                                         const Talent& talent) {
    if (!data.Talents || !data.Talents->Upgrades) {
        return;
    }
    auto& upgrades = *data.Talents->Upgrades;
    for (auto* group : {&upgrades.Production, &upgrades.Collection, &upgrades.Storage}) {
        if (auto found = group->find(name); found != group->end()) {
            found->second = talent;
        }
    }
}

void TalentsFactoryHelper::UpdateTalent(const std::string& name, const Talent& talent) {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // The local replacement lets readers see the new talent state before the requested data
    // arrives. The request goes out even when there is no local data to change.
    if (event->MutableData()) {
        ReplaceTalent(*event->MutableData(), name, talent);
        event->SetDirty();
    }
    event->RequestInitData().Forget(LogChannelName);
}

bool TalentsFactoryHelper::IsDayRequirementMet(const TalentConfig& next, int lastOpenDayIndex) {
    // The index counts from zero, so 4 meets a requirement of 5 days and 3 does not. A requirement
    // below 1 means there is none, whatever the index.
    return next.Requirement.Days < 1 || lastOpenDayIndex + 1 >= next.Requirement.Days;
}

bool TalentsFactoryHelper::IsPlusRequirementMet(const Data& data, const TalentConfig& next) {
    return !next.Requirement.PlusMember || data.Plus.Bought;
}

int TalentsFactoryHelper::TrophiesCollectable(const Data& data, const foundation::DateTime& now) {
    const double rate = data.Secondary.AmountPerSecond;
    // Written as a negation so that NaN is caught as well; a plain rate <= 0 would let it through.
    if (!(rate > 0)) {
        return 0;
    }
    const float elapsed = static_cast<float>(ElapsedSeconds(data, now));
    // Only whole trophies count: 99 seconds at 0.25 per second make 24.75, so 24.
    const double produced = std::floor(static_cast<double>(elapsed * static_cast<float>(rate)));
    if (!std::isfinite(produced) || produced <= 0) {
        return 0;
    }
    // The cap is applied while the value is still a double, because converting one beyond the int
    // range is undefined.
    return static_cast<int>(std::min(produced, static_cast<double>(StorageMax(data))));
}

bool TalentsFactoryHelper::IsStorageFull(const Data& data, const foundation::DateTime& now) {
    // The count is capped at the capacity, so equality means full. A capacity of 0 is therefore
    // full from the start.
    return TrophiesCollectable(data, now) == StorageMax(data);
}

float TalentsFactoryHelper::ProgressToNextTrophy(const Data& data,
                                                 const foundation::DateTime& now) {
    const double rate = data.Secondary.AmountPerSecond;
    const double elapsed = ElapsedSeconds(data, now);
    if (!(rate > 0) || elapsed <= 0) {
        return 0.0F;
    }
    const double whole = std::floor(elapsed * rate);
    const float perTrophy = 1.0F / static_cast<float>(rate);
    // The fraction is what remains after the whole trophies: at 0.25 per second and 10 seconds,
    // whole is 2 and perTrophy 4, so p is 10 / 4 - 2 = 0.5. The capacity plays no part, so
    // progress keeps cycling when the storage is full.
    const float p = static_cast<float>(std::floor(elapsed)) / perTrophy - static_cast<float>(whole);
    if (!std::isfinite(p)) {
        return 0.0F;
    }
    // Mixing float and double can push the difference slightly outside 0 to 1, which the clamp
    // absorbs.
    return std::clamp(p, 0.0F, 1.0F);
}

std::chrono::seconds TalentsFactoryHelper::NextTrophyReadyIn(const Data& data,
                                                             const foundation::DateTime& now) {
    const float rate = data.Secondary.AmountPerSecond;
    if (!(rate > 0)) {
        return std::chrono::seconds(0);
    }
    const double elapsed = ElapsedSeconds(data, now);
    const float perTrophy = 1.0F / rate;
    // Rounds up to the next trophy that completes: at 0.25 per second and 10 seconds, 10 / 4 = 2.5
    // becomes 3, so total is 12 and the answer 2 seconds. Exactly on a boundary, as at 8 seconds,
    // the answer is 0.
    const float count = std::ceil(static_cast<float>(elapsed / static_cast<double>(perTrophy)));
    const double total = static_cast<double>(perTrophy) * static_cast<double>(count);
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    // A tiny rate makes perTrophy huge or infinite; such totals end here as 0 and never reach the
    // integer conversion below.
    if (!std::isfinite(total) || std::abs(total) > limit) {
        return std::chrono::seconds(0);
    }
    // The conversion drops fractions of a second: a total of 2.5 counts as 2, so one second after
    // the base the answer is 1.
    const std::int64_t ready = static_cast<std::int64_t>(data.Secondary.CollectionBaseAt) +
                               static_cast<std::int64_t>(total);
    return std::chrono::seconds(ready - foundation::UnixTime::ToTimestamp(now));
}

}  // namespace features::calendars::DailyBonusCalendar
