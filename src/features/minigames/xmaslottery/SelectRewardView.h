#pragma once
// SelectRewardView: the lose scene's three consolation groups (namespace
// features::minigames::XmasLottery). A list of exactly three groups fills them in order; any
// other list leaves the view as laid out.

#include <vector>

#include "features/bonuses/useractions/UserActionsData.h"
#include "features/minigames/xmaslottery/SceneView.h"
#include "platform/engine/Ref.h"

namespace features::minigames::XmasLottery {

class RewardsGroup;

class SelectRewardView : public SceneView {
public:
    // --- Set in the scene template
    platform::engine::Ref<RewardsGroup> group1;
    platform::engine::Ref<RewardsGroup> group2;
    platform::engine::Ref<RewardsGroup> group3;

    void UpdateView(const std::vector<bonuses::UserActions::RewardsGroupData>& groups);
};

}  // namespace features::minigames::XmasLottery
