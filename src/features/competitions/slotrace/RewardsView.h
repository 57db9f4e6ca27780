#pragma once
// SlotRace::RewardsView: the reached levels of the flag ladder not booked yet (namespace
// features::competitions::SlotRace). The lowest reached level (by flags, ties in the ladder's
// order) is bookable in the lower slot, the next one waits locked in the upper slot (hidden
// with fewer than two). With nothing reached the finish action runs.
//
//   view.Activate([&] { service.SendInfoCommand(); });   // the race flow: follows the ladder
//   view.Activate(std::int64_t{2});                       // a flag count: draws once
//
// Rules: main thread only. Follows RewardsUpdated from the flow's activation until hidden or
// destroyed.

#include <cstdint>
#include <functional>
#include <vector>

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::SlotRace {

class CollectableReward;

class RewardsView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<CollectableReward> lower;
    platform::engine::Ref<CollectableReward> upper;

    // The reached levels not booked, lowest flags first.
    static std::vector<Event::LevelReward> Reached(const Event::Ladder& ladder);

    std::int64_t FlagReward() const { return _flagReward; }

    using SwitchViewController::Activate;
    void Activate(std::function<void()> onFinished);
    void Activate(std::int64_t flagReward);
    void Deactivate(bool instant) override;
    // Bound to the ladder button.
    void OnTapLadderButton();

    // Raised with the level in the lower slot each time the view draws one.
    platform::engine::Event<std::int32_t> LevelShown;

protected:
    void OnDestroy() override;

private:
    void UpdateRewards();

    std::function<void()> _action;
    std::int64_t _flagReward = 0;
    platform::engine::Subscription _rewardsUpdated;
};

}  // namespace features::competitions::SlotRace
