/*
 * Fills a goal row from its Entry, passing over a label or bar that the scene has not set.
 */
#include "features/leagues/myrudevavleague/GoalEntry.h"

#include <string>

#include "platform/ui/Text.h"
#include "ui/ProgressFiller.h"

namespace features::leagues::MyRudevavLeague {

void GoalEntry::SetEntry(const Entry& entry) {
    const auto& goal = entry.Goal;
    if (auto* label = barAmountLabel.Get()) {
        label->SetText(goal.Goal.AmountText);
    }
    if (auto* filler = progress.Get()) {
        // Progress arrives as a percentage and the filler gets a fraction: 45 becomes 0.45.
        filler->SetProgress(static_cast<float>(goal.Progress) * 0.01F);
    }
    if (auto* label = rewardAmountLabel.Get()) {
        const auto* chips = goal.RewardOfType("chips");
        label->SetText(chips && !chips->AmountText.empty() ? chips->AmountText : std::string("0"));
    }
}

}  // namespace features::leagues::MyRudevavLeague
