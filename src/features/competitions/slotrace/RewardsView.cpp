/*
 * Shows up to two collectable ladder levels and hands control on when none is left. The flow's
 * Activate stores a finish action and subscribes to RewardsUpdated, so an update redraws the slots
 * or runs the action; the other one stores a flag count and draws without subscribing. Deactivate
 * and OnDestroy drop the subscription.
 */
#include "features/competitions/slotrace/RewardsView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/competitions/slotrace/CollectableReward.h"
#include "platform/engine/Object.h"

namespace features::competitions::SlotRace {

std::vector<Event::LevelReward> RewardsView::Reached(const Event::Ladder& ladder) {
    std::vector<Event::LevelReward> reached;
    std::copy_if(ladder.begin(), ladder.end(), std::back_inserter(reached),
                 [](const Event::LevelReward& level) { return level.IsCollectable(); });
    // A stable sort keeps levels with equal flags in ladder order: 10, 3, 3 becomes 3, 3, 10 with
    // the two 3s unswapped.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const auto& a, const auto& b) { return a.Flags < b.Flags; });
    return reached;
}

void RewardsView::Activate(std::function<void()> onFinished) {
    SwitchViewController::Activate(false);
    // Has to be stored before UpdateRewards, which runs it at once if nothing is collectable.
    _action = std::move(onFinished);
    if (auto* event = Event::Instance()) {
        _rewardsUpdated = event->RewardsUpdated.SubscribeScoped(
            [this](const Event::Ladder&, std::int64_t) { UpdateRewards(); });
    }
    _flagReward = 0;
    UpdateRewards();
}

void RewardsView::Activate(std::int64_t flagReward) {
    SwitchViewController::Activate(false);
    _flagReward = flagReward;
    UpdateRewards();
}

void RewardsView::Deactivate(bool instant) {
    SwitchViewController::Deactivate(instant);
    _rewardsUpdated = {};
}

void RewardsView::OnDestroy() {
    _rewardsUpdated = {};
    SwitchViewController::OnDestroy();
}

void RewardsView::OnTapLadderButton() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Event::FlagBonusAddress));
    }
}

void RewardsView::UpdateRewards() {
    const auto* event = Event::Instance();
    const auto reached = event ? Reached(event->Rewards()) : std::vector<Event::LevelReward>{};
    if (reached.empty()) {
        if (_action) {
            // Calls a copy, since the action may activate the view again and replace _action while
            // it runs.
            auto action = _action;
            action();
        }
    } else if (auto* slot = lower.Get()) {
        slot->Set(reached[0], true);
        LevelShown.Raise(reached[0].Level);
    }
    if (auto* slot = upper.Get()) {
        slot->GetObject().SetActive(reached.size() >= 2);
        if (reached.size() >= 2) {
            slot->Set(reached[1], false);
        }
    }
}

}  // namespace features::competitions::SlotRace
