#pragma once
// GiftScene: the popup "highroller/scenes/HighrollerGift" (namespace
// features::competitions::Highroller) that unwraps the collected gift: the reward under the
// parameter "reward" (a RewardHelper::Reward) is unwrapped by the gift (Gift.h). Without a
// reward it logs "No Reward provided for Highroller GiftScene!" and closes.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

#include "platform/engine/Ref.h"

namespace features::competitions::Highroller {

class Gift;

class GiftScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<Gift> gift;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::Highroller
