/*
 * Passes each entry of a three-group list to the group view at the same index and ignores a list
 * of any other length.
 */
#include "features/minigames/xmaslottery/SelectRewardView.h"

#include "features/minigames/xmaslottery/RewardsGroup.h"

namespace features::minigames::XmasLottery {

void SelectRewardView::UpdateView(
    const std::vector<bonuses::UserActions::RewardsGroupData>& groups) {
    // This check also keeps i within the three entries of views.
    if (groups.size() != 3) {
        return;
    }
    const platform::engine::Ref<RewardsGroup>* views[] = {&group1, &group2, &group3};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (auto* view = views[i]->Get()) {
            view->Initialize(groups[i]);
        }
    }
}

}  // namespace features::minigames::XmasLottery
