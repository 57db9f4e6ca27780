#pragma once
// SlotRace::OptInView: the invitation to the next race (namespace
// features::competitions::SlotRace). Showing it refreshes its reward bar; its button sends
// the opt-in command.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::SlotRace {

class RewardBar;

class OptInView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<RewardBar> rewardBar;

    // Bound to the opt-in button.
    void OnTapOptIn();

protected:
    void OnActivated(bool wasInstant) override;
};

}  // namespace features::competitions::SlotRace
