#pragma once
// Derby::PlaceReward: one step-reward slot of the win scene (namespace
// features::competitions::Derby): Set shows the container and the reward in its item; an unset
// slot keeps its template state.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace core::data::RewardHelper {
class Reward;
}
namespace ui {
class RewardItem;
}

namespace features::competitions::Derby {

class PlaceReward : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<platform::engine::Object> rewardItemContainer;

    void Set(const core::data::RewardHelper::Reward& reward);
};

}  // namespace features::competitions::Derby
