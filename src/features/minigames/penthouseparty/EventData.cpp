#include "features/minigames/penthouseparty/EventData.h"

namespace features::minigames::PenthouseParty {

void EventData::UpdateFromInitData(const InitData& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Init;
    Status = data.Status;
    Level = data.Level;
    MaxAttempts = data.MaxAttempts;
    Attempts = data.Attempts;
    Target = data.Target;
    TargetReward = data.TargetReward;
    NextTargetReward = data.NextTargetReward;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

void EventData::UpdateFromProgressData(const ProgressResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Progress;
    Attempts = data.Attempts;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

void EventData::UpdateFromLevelSuccessData(const LevelSuccessResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::LevelSuccess;
    Attempts = data.Attempts;
    NextTargetReward = data.NextTargetReward;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

void EventData::UpdateFromLevelFailedData(const LevelFailedResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::LevelFailed;
    Level = data.Level;
    FailedAtLevel = data.FailedAtLevel;
    MaxAttempts = data.MaxAttempts;
    Attempts = data.Attempts;
    Target = data.Target;
    TargetReward = data.TargetReward;
    NextTargetReward = data.NextTargetReward;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

void EventData::UpdateFromProceedData(const ProceedData& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Proceed;
    Level = data.Level;
    MaxAttempts = data.MaxAttempts;
    Attempts = data.Attempts;
    Target = data.Target;
    TargetReward = data.TargetReward;
    NextTargetReward = data.NextTargetReward;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

void EventData::UpdateFromCollectData(const CollectData& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Collect;
    CollectedAtLevel = Level;
    Level = data.Level;
    MaxAttempts = data.MaxAttempts;
    Attempts = data.Attempts;
    Target = data.Target;
    TargetReward = data.TargetReward;
    AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

}  // namespace features::minigames::PenthouseParty
