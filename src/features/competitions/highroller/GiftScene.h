#pragma once
// GiftScene: the popup "highroller/scenes/HighrollerGift" (namespace
// features::competitions::Highroller) that unwraps the collected gift: the reward under the
// parameter "reward" (a RewardHelper::Reward) is shown on its reward item, the lid and glow
// open. Without a reward it logs "No Reward provided for Highroller GiftScene!" and closes.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}

namespace features::competitions::Highroller {

class GiftScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::RewardItem* rewardItem = nullptr;
    platform::engine::Object* lid = nullptr;
    platform::engine::Object* glow = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::Highroller
