/*
 * Walks the tiers upwards and writes each tier's details into the rows, one column per pass. Rows
 * not set in the scene are skipped by Put.
 */
#include "features/progression/loyalty/BenefitMatrix.h"

#include "features/progression/loyalty/BenefitList.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyLogChannel.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "foundation/Log.h"

namespace features::progression::Loyalty {

namespace {

// V keeps the argument's own type, so a bool reaches the yes/no overload and an int the percentage
// one. With a plain int parameter, true would be shown as "1%".
template <class V>
void Put(BenefitList* row, V value, int tier) {
    if (row) {
        row->SetBenefit(value, tier);
    }
}

}  // namespace

void BenefitMatrix::Fill() {
    const auto* feature = Feature::Instance();
    for (int tier = 1; tier < TierCount; ++tier) {
        const auto* details = feature ? feature->GetLevelDetails(tier) : nullptr;
        // A missing feature takes the same path as a missing tier, and returning here means the
        // error is logged once rather than for every remaining tier.
        if (!details) {
            foundation::Log::Error("Loyalty level details data not available to show benefits",
                                   LogChannelName);
            return;
        }
        Put(extraChips, BenefitPercent(details->BonusLevelHourly), tier);
        Put(shopBonus, BenefitPercent(details->BonusPurchase), tier);
        Put(statusPoints, BenefitPercent(details->BonusLoyaltyPoints), tier);
        Put(myRudevav, BenefitPercent(details->BonusPersonalRudevav), tier);
        Put(monthlyGift, details->MonthlySurprise, tier);
        Put(vipSupport, details->PhoneService, tier);
    }
}

}  // namespace features::progression::Loyalty
