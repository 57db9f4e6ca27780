#pragma once
// TalentsFactoryHelper: the rules of the calendar's trophy factory and its talents over the
// event's state tree (namespace features::calendars::DailyBonusCalendar). It keeps no state:
// each rule reads the tree it is given, or the event singleton's current one.
//
//   auto now = DataManager::CurrentServerTime();
//   int ready = TalentsFactoryHelper::TrophiesCollectable(tree, now);
//   auto next = TalentsFactoryHelper::GetNextTalentConfig("production-speed-1");
//
// Production. Trophies are made at Secondary.AmountPerSecond from CollectionBaseAt on, into a
// storage of StorageMaxAmount. A rate of 0 or less makes nothing (0 trophies, progress 0, the
// next trophy in zero); a base in the future gives 0 and progress 0; negative bounds count as
// 0. Every figure stays finite and inside int.
//
// Talents. A talent belongs to Production, Storage or Collection (looked up in that order for
// its type; Production, Collection, Storage for the player's record). Config holds per name
// the configuration of each level, index 0 = level 1. At the maximum level the next
// configuration is the last one.
//
// Rules: main thread only.

#include <chrono>
#include <optional>
#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/UnixTime.h"

namespace features::calendars::DailyBonusCalendar {

class TalentsFactoryHelper {
public:
    using Data = DataResponse::Data;
    using TalentType = Event::TalentType;
    using TalentConfig = DataResponse::TalentConfig;
    using Talent = DataResponse::Talent;

    // --- Expansion levels: Current clamped to [0, Max]; 0 without the record.
    static int CurrentProductionExpansionLevel(const Data& data);
    static int CurrentStorageExpansionLevel(const Data& data);
    static int CurrentCollectionExpansionLevel(const Data& data);

    // --- Talents
    // The configuration of level `level` + 1; none past the list.
    static std::optional<TalentConfig> GetTalentConfig(const Data& data, const std::string& name,
                                                       int level);
    static std::optional<Talent> GetCurrentTalentUpgrade(const Data& data, const std::string& name);
    // None below level 1.
    static std::optional<TalentConfig> GetCurrentTalentConfig(const Data& data,
                                                              const std::string& name);
    // The next level to buy (the last at the maximum); none, with an error line, for a talent
    // no group holds.
    static std::optional<TalentConfig> GetNextTalentConfig(const Data& data,
                                                           const std::string& name);
    // Of the event's current tree; none without one.
    static std::optional<TalentConfig> GetNextTalentConfig(const std::string& name);
    static TalentType GetTalentType(const Data& data, const std::string& name);
    // The sum of the levels of the Storage talents named "storage-expansion...".
    static int GetStorageExpansionLevel(const Data& data);
    // The talent's effect amount (1 without one) times (GetStorageExpansionLevel + 1).
    static int GetStorageAmount(const Data& data, const std::string& name);
    // The "amount" text of a talent's configuration (effect amount, or the family's own).
    static std::string AmountText(const Data& data, const std::string& name,
                                  const TalentConfig& config);
    // Puts the talent in place in every group that holds the name; the caller reloads.
    static void ReplaceTalent(Data& data, const std::string& name, const Talent& talent);
    // ReplaceTalent on the event's tree, then the event reads the whole tree again.
    static void UpdateTalent(const std::string& name, const Talent& talent);

    // --- Purchase conditions of the next level
    static bool IsDayRequirementMet(const TalentConfig& next, int lastOpenDayIndex);
    static bool IsPlusRequirementMet(const Data& data, const TalentConfig& next);
    static bool IsComplete(const Talent& talent) { return talent.CurrentLevel == talent.MaxLevel; }

    // --- Production at `now` (server time)
    static int TrophiesCollectable(const Data& data, const foundation::DateTime& now);
    static bool IsStorageFull(const Data& data, const foundation::DateTime& now);
    // In [0, 1].
    static float ProgressToNextTrophy(const Data& data, const foundation::DateTime& now);
    static std::chrono::seconds NextTrophyReadyIn(const Data& data,
                                                  const foundation::DateTime& now);
};

}  // namespace features::calendars::DailyBonusCalendar
