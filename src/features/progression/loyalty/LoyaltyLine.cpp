/*
 * Composes a one-line summary of the loyalty state on each update and writes it only when the text
 * has changed.
 */
#include "features/progression/loyalty/LoyaltyLine.h"

#include <string>

#include "features/progression/loyalty/LoyaltyFeature.h"

namespace features::progression::Loyalty {

void LoyaltyLine::Update() {
    const auto* loyalty = Feature::Instance();
    if (!loyalty || !loyalty->HasData()) {
        _last.Clear();
        return;
    }
    const auto& offer = loyalty->Offer();
    // Reads like "Loyalty: tier 2 amber | 150 points | month 40/100 | offer none". The offer's
    // slug appears only when its Rewards are set.
    const std::string text = "Loyalty: tier " + std::to_string(loyalty->Level()) + " " +
                             loyalty->LevelSlug() + " | " + std::to_string(loyalty->Points()) +
                             " points | month " + std::to_string(loyalty->MonthlyPoints()) + "/" +
                             std::to_string(loyalty->MonthlyGoalPoints()) + " | offer " +
                             (offer.Rewards ? offer.OfferSlug : std::string("none"));
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::progression::Loyalty
