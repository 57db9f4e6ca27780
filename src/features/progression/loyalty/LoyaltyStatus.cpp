/*
 * Redraws the whole status card from the feature's current values in Fill. No earlier result is
 * stored, so a fill has to undo what a previous tier left behind, such as the other card or a
 * hidden next-tier text. Each widget is tested on its own, so a scene may leave some of them
 * unset.
 */
#include "features/progression/loyalty/LoyaltyStatus.h"

#include <string>

#include "content/SceneSkeleton.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "features/progression/loyalty/MonthlyGoal.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::progression::Loyalty {

std::string LoyaltyStatus::StatusNameSlug(int tier) {
    return "loyalty.level_" + std::to_string(tier);
}

void LoyaltyStatus::OnEnable() {
    // Without a feature there is nothing to subscribe to, and Fill then returns with the widgets
    // unchanged.
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Fill(); });
    }
    Fill();
}

void LoyaltyStatus::OnDisable() {
    _updated.Reset();
}

void LoyaltyStatus::Fill() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const int tier = feature->Level();
    const int points = feature->Points();
    const int threshold = feature->PointsToLevelUp();
    if (noStatusCard) {
        noStatusCard->SetActive(tier == 0);
    }
    if (statusCard) {
        statusCard->SetActive(tier != 0);
    }
    if (monthlyGoal) {
        monthlyGoal->GetObject().SetActive(feature->MonthlyGoalShow());
    }
    if (tier == 0) {
        if (nextStep) {
            // The amount is what is still missing: a threshold of 1000 with 120 points reads 880,
            // followed by the badge icon.
            nextStep->SetReplacements(
                "status", content::Translated(StatusNameSlug(1)), "amount",
                std::to_string(threshold - points) + foundation::TextIcons::LoyaltyBadge());
        }
    } else if (cardImage) {
        cardImage->SetAddress("loyalty/card_" + feature->LevelSlug());
    }
    if (loyaltyPoints) {
        loyaltyPoints->SetReplacements("amount", std::to_string(points), "", "");
    }
    // The top tier has no next threshold to divide by, so the bar is set to full directly.
    if (feature->UserIsMaxLevel()) {
        if (nextState) {
            nextState->GetObject().SetActive(false);
        }
        if (progressBar) {
            progressBar->SetProgress(1.0f);
        }
        if (loyaltyPointsProgress) {
            loyaltyPointsProgress->SetText(std::to_string(points));
        }
    } else {
        if (progressBar) {
            // 120 of 1000 points gives 0.12; a threshold of 0 gives an empty bar, as Share returns
            // 0 for it.
            progressBar->SetProgress(Share(points, threshold));
        }
        if (loyaltyPointsProgress) {
            loyaltyPointsProgress->SetText(std::to_string(points) + " / " +
                                           std::to_string(threshold));
        }
        // The bound keeps tier + 1 within the known tiers, so no name or symbol is asked for
        // beyond the last. The text is activated again because an earlier fill at the top tier may
        // have hidden it.
        if (nextState && tier + 1 < TierCount) {
            nextState->GetObject().SetActive(true);
            nextState->SetReplacements("state", content::Translated(StatusNameSlug(tier + 1)), "",
                                       "");
            nextState->SetSuffix(" " + foundation::TextIcons::GetLoyaltySymbol(tier + 1));
        }
    }
    if (rank) {
        rank->SetTranslationSlug(StatusNameSlug(tier));
    }
}

}  // namespace features::progression::Loyalty
