#pragma once
// SlotRace::RewardBar: the opt-in view's bar towards the next level of the flag ladder
// (namespace features::competitions::SlotRace). The next level is the first, in the ladder's
// order, that needs more flags than the player has; the bar shows flags / its flags with the
// label "3/10" and the reward item its reward. Without one the item is hidden, the bar empty,
// and an error is logged. Follows the event's RewardsUpdated from waking to destruction.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class ProgressBar;
class RewardItem;
}  // namespace ui

namespace features::competitions::SlotRace {

class RewardBar : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<ui::RewardItem> rewardItem;

    // The first level needing more than flags; none when the ladder holds none.
    static std::optional<Event::LevelReward> NextLevel(const Event::Ladder& ladder,
                                                       std::int64_t flags);
    // "3/10" towards the next level, "" without one.
    static std::string Label(const Event::Ladder& ladder, std::int64_t flags);

    void Set();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _rewardsUpdated;
};

}  // namespace features::competitions::SlotRace
