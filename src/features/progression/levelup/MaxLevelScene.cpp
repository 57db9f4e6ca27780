/*
 * Turns the cards passed to the popup into reward views, built one by one under the group object
 * and remembered in card order.
 */
#include "features/progression/levelup/MaxLevelScene.h"

#include <stdexcept>

#include "core/data/RewardHelper.h"
#include "features/progression/levelup/LevelUpScene.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/RewardItem.h"

namespace features::progression::LevelUp {

void MaxLevelScene::Initialize(const core::scenes::SceneParameter& parameter) {
    LevelUpScene::Cards cards;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "rewardParams", cards)) {
        throw std::invalid_argument("MaxLevelScene needs the parameter rewardParams");
    }
    // Checked after the parameter, so a missing list throws even when the prefab or group is
    // unset; with either unset the popup opens without rewards.
    if (!rewardPrefab || !rewardGroupTransform) {
        return;
    }
    for (const auto& card : cards) {
        auto& item = rewardPrefab(*rewardGroupTransform);
        item.SetReward(core::data::RewardHelper::GetReward(card));
        _rewards.push_back(&item);
    }
}

}  // namespace features::progression::LevelUp
