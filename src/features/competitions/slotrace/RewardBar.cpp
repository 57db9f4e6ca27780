/*
 * Draws how far the player's flags reach towards the next ladder level. Set does the whole redraw
 * from the event's current flags and rewards; waking, a RewardsUpdated signal and the opt-in view
 * all lead to it. The values passed with the signal are not used.
 */
#include "features/competitions/slotrace/RewardBar.h"

#include "core/data/RewardHelper.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"
#include "ui/RewardItem.h"

namespace features::competitions::SlotRace {

std::optional<Event::LevelReward> RewardBar::NextLevel(const Event::Ladder& ladder,
                                                       std::int64_t flags) {
    for (const auto& level : ladder) {
        // A level needing exactly the flags held counts as passed: with levels at 3 and 10, 3
        // flags give 10. The first match wins, so the ladder has to be in ascending order for it
        // to be the nearest.
        if (level.Flags > flags) {
            return level;
        }
    }
    return std::nullopt;
}

std::string RewardBar::Label(const Event::Ladder& ladder, std::int64_t flags) {
    const auto next = NextLevel(ladder, flags);
    return next ? std::to_string(flags) + "/" + std::to_string(next->Flags) : std::string();
}

void RewardBar::Awake() {
    if (auto* event = Event::Instance()) {
        _rewardsUpdated = event->RewardsUpdated.SubscribeScoped(
            [this](const Event::Ladder&, std::int64_t) { Set(); });
    }
    Set();
}

void RewardBar::OnDestroy() {
    _rewardsUpdated = {};
}

void RewardBar::Set() {
    const auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const auto flags = event->FlagCount();
    const auto next = NextLevel(event->Rewards(), flags);
    auto* bar = progressBar.Get();
    auto* item = rewardItem.Get();
    if (!next) {
        if (item) {
            item->GetObject().SetActive(false);
        }
        if (bar) {
            bar->SetProgress(0);
            bar->SetProgressText("");
        }
        foundation::Log::Error(
            "Slotrace no next reward in reward bar for: " + std::to_string(flags) +
                " reward count: " + std::to_string(event->Rewards().size()),
            Event::LogTag);
        return;
    }
    if (item) {
        item->GetObject().SetActive(true);
        item->SetReward(core::data::RewardHelper::ToReward(next->Reward));
    }
    if (bar) {
        // The fraction counts from zero, not from the level before: 3 of 10 gives 0.3.
        bar->SetProgress(static_cast<float>(flags) / static_cast<float>(next->Flags));
        bar->SetProgressText(Label(event->Rewards(), flags));
    }
}

}  // namespace features::competitions::SlotRace
