#pragma once
// DinoDigger::RewardLayer: the digging reward popup ("dinodigger/Scenes/RewardsLayer",
// parameter "rewards": the finished game's rewards). Rewards of one type and multiplier merge
// into one item that shows their sum; items pop in delayAmongRewards apart. Collect closes the
// popup and sends {"type":"collect"} on the event's socket when there is one; what it changes
// comes back on the socket. A parameter that is no list or an empty one is logged as
// "Invalid Scene parameter : rewards" and leaves the popup empty.
//
// Rules: main thread only.

#include <functional>
#include <map>
#include <string>

#include "core/scenes/SceneController.h"
#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::DinoDigger {

class RewardItem;

class RewardLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view RewardsParameter = "rewards";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> rewardsHolder;
    // Makes one item under the parent (the template of the scene).
    std::function<RewardItem&(platform::engine::Object& parent)> rewardItemTemplate;
    double delayAmongRewards = 0.15;

    void OnTapCollect();

    // The merge key of a reward: its type, then its multiplier.
    static std::string MergeKey(const RewardData& reward);
    std::size_t ItemCount() const { return _items.size(); }
    RewardItem* Item(const std::string& key) const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::map<std::string, platform::engine::Ref<RewardItem>> _items;
};

}  // namespace features::minigames::DinoDigger
