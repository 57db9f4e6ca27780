#pragma once
// DropSlotScene: the drop popup "dropslot/scenes/dropslot" (namespace
// features::lobby::DropSlot). It takes the scene parameter "dropData" (a DropData): the bag
// falls after startDelay, the reward shows after switchDelay, and the drop is collected on the
// player's tap or by itself another switchDelay later. The popup closes once the collect call
// is over (answered or failed), never collecting twice.
//
// Without a drop (or with one without an id) it closes. A drop without a reward leaves a
// breadcrumb and the error "DropSlot scene error: _dropData.Reward is null", sends the
// collect and closes at once.
//
// Rules: main thread only. The delays are routines of the scene.

#include <memory>

#include "core/scenes/SceneController.h"
#include "features/lobby/dropslot/DropSlotData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace features::lobby::DropSlot {

class BagView;
class RewardView;

class DropSlotScene : public core::scenes::SceneController {
public:
    // --- Set in the content
    platform::engine::Ref<BagView> bagView;
    platform::engine::Ref<RewardView> rewardView;
    double startDelay = 0.3;
    double switchDelay = 2.5;

    // The drop shown; null before Initialize or without one.
    const DropData* Drop() const { return _dropData.get(); }
    bool IsCollecting() const { return _collecting; }

    void SwitchToReward();
    void CollectReward();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Routine ShowBagLater();
    platform::engine::Routine SwitchLater();
    platform::engine::Routine CollectLater();

    std::shared_ptr<DropData> _dropData;
    bool _collecting = false;
    platform::engine::Subscription _collect;
};

}  // namespace features::lobby::DropSlot
