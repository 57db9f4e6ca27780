#pragma once
// BonusCollectScene: the popup "shop/Scenes/PaymentBarBonus/PaymentBarBonus" that hands out
// the payment-bar rewards the player has earned (namespace features::shop::ShopV2). It shows
// one item per reward of the parameter "rewards" (a std::vector<RewardHelper::Reward>);
// closing it sends one "payment-bar/reward/collect" per reward shown, one after the other, each
// followed by a reload of the shop's data. The collection runs on after the popup is gone; a
// failed call is skipped silently (the next shop load shows what is still open).
//
// Rules: main thread only.

#include <vector>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

namespace features::shop::ShopV2 {

class BonusCollectScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    // One reward: a RewardItem on the template's root.
    platform::engine::TemplateBuilder itemPrefab;
    platform::engine::Ref<platform::engine::Object> rewardsContainer;

    const std::vector<core::data::RewardHelper::Reward>& Rewards() const { return _rewards; }

    // One collect call per reward, each followed by the shop's reload.
    static platform::engine::Task<void> CollectRewards(std::size_t count);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    std::vector<core::data::RewardHelper::Reward> _rewards;
};

}  // namespace features::shop::ShopV2
