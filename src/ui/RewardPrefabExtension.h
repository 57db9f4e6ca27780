#pragma once
// RewardPrefabExtension: the base of the small objects that draw a reward a plain icon cannot
// show (avatars, cosmetic items, boosters, mystery boxes, golden-slot items) (namespace ui).
// A feature's template carries one at its root; RewardPrefab places it in its extension
// container and hands it the reward.
//
//   class AvatarRewardExtension : public RewardPrefabExtension {
//   protected:
//       void SetReward(const Reward& reward) override { avatar->Show(reward.Data()); }
//   };
//
// With replaceRewardIcon the reward object hides its own icon and the extension draws the
// reward alone; otherwise the icon stays under the extension.
//
// Rules: main thread only.

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"

namespace ui {

class RewardPrefabExtension : public platform::engine::Component {
public:
    using Reward = core::data::RewardHelper::Reward;

    // --- Set in the template
    bool replaceRewardIcon = false;

    bool ShouldReplaceRewardIcon() const { return replaceRewardIcon; }
    virtual void SetReward(const Reward& reward) = 0;
};

}  // namespace ui
