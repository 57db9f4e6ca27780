#pragma once
// PenthouseParty::EventData: the floor the player is on, as the backend last reported it
// (namespace features::minigames::PenthouseParty). Each update sets ModifiedBy first, then
// copies only its own fields; the others keep their values:
//
//   init        Status, Level, MaxAttempts, Attempts, Target, TargetReward, NextTargetReward,
//               won, percent
//   progress    Attempts, won, percent
//   success     Attempts, NextTargetReward, won, percent
//   failed      Level, FailedAtLevel, MaxAttempts, Attempts, Target, TargetReward,
//               NextTargetReward, won, percent
//   proceed     Level, MaxAttempts, Attempts, Target, TargetReward, NextTargetReward, won,
//               percent
//   collect     CollectedAtLevel = the old Level; then Level, MaxAttempts, Attempts, Target,
//               TargetReward, won, percent (NextTargetReward kept)
//
// Rules: a value type.

#include <cstdint>

#include "features/minigames/penthouseparty/PenthousePartyData.h"

namespace features::minigames::PenthouseParty {

struct EventData {
    PenthouseParty::ModifiedBy ModifiedBy = PenthouseParty::ModifiedBy::Init;
    PenthouseParty::ModifiedBy Status = PenthouseParty::ModifiedBy::Init;
    int Level = 0;
    int FailedAtLevel = 0;
    int MaxAttempts = 0;
    int Attempts = 0;
    std::int64_t Target = 0;
    std::int64_t TargetReward = 0;
    std::int64_t NextTargetReward = 0;
    std::int64_t AbsoluteChipsWonOverAllAttempts = 0;
    int RelativeChipsWonOverAllAttempts = 0;
    int CollectedAtLevel = 0;

    void UpdateFromInitData(const InitData& data);
    void UpdateFromProgressData(const ProgressResponse& data);
    void UpdateFromLevelSuccessData(const LevelSuccessResponse& data);
    void UpdateFromLevelFailedData(const LevelFailedResponse& data);
    void UpdateFromProceedData(const ProceedData& data);
    void UpdateFromCollectData(const CollectData& data);
};

}  // namespace features::minigames::PenthouseParty
