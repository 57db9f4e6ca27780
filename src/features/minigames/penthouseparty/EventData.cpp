/*
 * Merges each backend reply into one floor record. Each update function marks its kind in
 * ModifiedBy and then runs the shared CopyFloor, which picks the fields by what the reply's type
 * declares. GameTeaser chooses its reaction by that mark.
 */
#include "features/minigames/penthouseparty/EventData.h"

namespace features::minigames::PenthouseParty {

namespace {

// Copies the floor's fields the update carries; the others keep their values.
template <class T>
void CopyFloor(EventData& to, const T& data) {
    // Checked at compile time: a type without the member drops the assignment, while Attempts and
    // the two won fields below are required of every type.
    if constexpr (requires { &T::Level; }) {
        to.Level = data.Level;
    }
    if constexpr (requires { &T::FailedAtLevel; }) {
        to.FailedAtLevel = data.FailedAtLevel;
    }
    if constexpr (requires { &T::MaxAttempts; }) {
        to.MaxAttempts = data.MaxAttempts;
    }
    to.Attempts = data.Attempts;
    if constexpr (requires { &T::Target; }) {
        to.Target = data.Target;
    }
    if constexpr (requires { &T::TargetReward; }) {
        to.TargetReward = data.TargetReward;
    }
    if constexpr (requires { &T::NextTargetReward; }) {
        to.NextTargetReward = data.NextTargetReward;
    }
    to.AbsoluteChipsWonOverAllAttempts = data.AbsoluteChipsWonOverAllAttempts;
    to.RelativeChipsWonOverAllAttempts = data.RelativeChipsWonOverAllAttempts;
}

}  // namespace

void EventData::UpdateFromInitData(const InitData& data) {
    // The namespace is spelled out because the member ModifiedBy hides the enum of the same name.
    ModifiedBy = PenthouseParty::ModifiedBy::Init;
    Status = data.Status;
    CopyFloor(*this, data);
}

void EventData::UpdateFromProgressData(const ProgressResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Progress;
    CopyFloor(*this, data);
}

void EventData::UpdateFromLevelSuccessData(const LevelSuccessResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::LevelSuccess;
    CopyFloor(*this, data);
}

void EventData::UpdateFromLevelFailedData(const LevelFailedResponse& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::LevelFailed;
    CopyFloor(*this, data);
}

void EventData::UpdateFromProceedData(const ProceedData& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Proceed;
    CopyFloor(*this, data);
}

void EventData::UpdateFromCollectData(const CollectData& data) {
    ModifiedBy = PenthouseParty::ModifiedBy::Collect;
    // Saved before CopyFloor overwrites Level: a collect at floor 7 keeps 7 here as the start of
    // the descent.
    CollectedAtLevel = Level;
    CopyFloor(*this, data);
}

}  // namespace features::minigames::PenthouseParty
