/*
 * Writes a reward group's place range and reward count into one localized label.
 */
#include "features/social/halloffame/RewardDetailHeader.h"

#include <string>

#include "ui/LocalizedText.h"

namespace features::social::HallOfFame {

void RewardDetailHeader::Set(const RankingDetailResponse::RewardGroup& group) {
    if (!label) {
        return;
    }
    label->SetTranslationSlug("halloffame.reward_row_header");
    label->SetReplacements("from", std::to_string(group.PositionFrom), "to",
                           std::to_string(group.PositionTo));
    // Counts the entries of RewardItems, not their amounts: three entries give " 3 rewards".
    label->SetSuffix(" " + std::to_string(group.RewardItems.size()) + " rewards");
}

}  // namespace features::social::HallOfFame
