#pragma once
// SlotRace::CollectableReward: one slot of the rewards view (namespace
// features::competitions::SlotRace): a level's reward and flags, with a collect button when it
// can be booked now. A tap on collect shows the collected state and books the level; the slot
// keeps that state until the next Set (the answer's ladder redraws the view).
//
// Rules: main thread only.

#include <optional>

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class RewardItem;
}

namespace features::competitions::SlotRace {

class CollectableReward : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<platform::ui::Text> flagAmount;
    platform::engine::Ref<platform::engine::Object> activeBg;
    platform::engine::Ref<platform::engine::Object> inactiveButton;
    platform::engine::Ref<platform::engine::Object> collectButton;
    platform::engine::Ref<platform::engine::Object> collectedButton;

    const std::optional<Event::LevelReward>& Reward() const { return _reward; }

    void Set(const Event::LevelReward& reward, bool collectable);
    // Bound to the collect button.
    void OnTapCollect();

private:
    std::optional<Event::LevelReward> _reward;
};

}  // namespace features::competitions::SlotRace
