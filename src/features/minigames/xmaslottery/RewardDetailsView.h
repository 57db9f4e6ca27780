#pragma once
// RewardDetailsView: the details of one consolation group with its collect button (namespace
// features::minigames::XmasLottery). As it starts to show, its items fly in from the group's
// place on screen, the last item of the list first (FlyInDelays). The collect button disables
// itself and raises OnCollectGroup; CollectFailed enables it again.
//
// Rules: main thread only. The fields are set by the scene template.

#include <map>
#include <vector>

#include "features/minigames/xmaslottery/CosmeticRewardItem.h"
#include "features/minigames/xmaslottery/SceneView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace ui {
class DefaultButton;
}

namespace features::minigames::XmasLottery {

class RewardsGroup;

class RewardDetailsView : public SceneView {
public:
    platform::engine::Event<RewardsGroup&> OnCollectGroup;

    // --- Set in the scene template
    std::vector<platform::engine::Ref<CosmeticRewardItem>> rewards;
    platform::engine::Ref<ui::DefaultButton> collectBtn;
    double animationSpeed = 0.5;
    double animationDelay = 0.2;
    platform::tween::Ease animationEase = platform::tween::Ease::OutBack;

    // The start delays of n items in list order: n·d, (n − 1)·d, …, 1·d.
    static std::vector<double> FlyInDelays(std::size_t count, double delay);

    RewardsGroup* TargetGroup() const { return _targetGroup.Get(); }

    void UpdateView(RewardsGroup& group);
    void OnTapCollect();
    void CollectFailed();

protected:
    void OnVisible() override;

private:
    CosmeticRewardItem* ItemOf(CosmeticsTypes type);

    std::map<CosmeticsTypes, platform::engine::Ref<CosmeticRewardItem>> _rewardItems;
    platform::engine::Ref<RewardsGroup> _targetGroup;
};

}  // namespace features::minigames::XmasLottery
