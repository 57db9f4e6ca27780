#pragma once
// MaxLevelScene: the popup "levelup/scenes/MaxLevel" (namespace features::progression::LevelUp),
// opened instead of the level-up popup once the player's data says the top level is reached.
// It shows one reward per card of "rewardParams" (type = the card's slug, amount = its amount)
// and has no timer and no roadmap check; its own close button closes it. Without
// "rewardParams" the initialisation fails (the scene manager reports it and closes the popup).
//
// MaxLevelHelpScene: the information popup "levelup/scenes/MaxLevelHelp" that the max-level
// popup's help button opens; it has no behaviour of its own.
//
// Rules: main thread only.

#include <functional>
#include <vector>

#include "core/scenes/SceneController.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}

namespace features::progression::LevelUp {

class MaxLevelScene : public core::scenes::SceneController {
public:
    using RewardBuilder = std::function<ui::RewardItem&(platform::engine::Object& group)>;

    // --- Set in the scene
    platform::engine::Object* rewardGroupTransform = nullptr;
    RewardBuilder rewardPrefab;

    const std::vector<ui::RewardItem*>& Rewards() const { return _rewards; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::vector<ui::RewardItem*> _rewards;
};

class MaxLevelHelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::progression::LevelUp
