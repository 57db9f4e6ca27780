#pragma once
// SpinBot::FeatureTeaser: the spin bot's feature-bar teaser (namespace
// features::lobby::SpinBot). Its progress bar shows a run's spins done out of the run's total
// ("30/100" at 0.3) while "SpinBotShowSummary" is set and the run has spins done or to go;
// otherwise the bar is hidden.
//
// It follows the feature's SpinBotUpdate (the new status's spins and remaining) and the
// class-wide status pushes (the push's spins and its remaining spins, 0 when it lacks them).
//
// Live() lists the teasers that exist, in the order they were made, so the player view finds
// them without searching every scene each frame.
//
// Rules: main thread only. Subscribes when initialised, unsubscribes when destroyed.

#include <vector>

#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::lobby::SpinBot {

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    FeatureTeaser();
    ~FeatureTeaser() override;

    static const std::vector<FeatureTeaser*>& Live();

    void Initialize(core::Teasers::Teaser& teaser) override;
    void ShowProgress(int spins, int remaining);

protected:
    void OnDestroy() override;

private:
    void HideProgress();

    platform::engine::Subscription _statusUpdate;
    platform::engine::Subscription _spinBotUpdate;
};

}  // namespace features::lobby::SpinBot
