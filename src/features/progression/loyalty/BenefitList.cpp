/*
 * Writes a yes/no mark or a percentage into one tier's cell; both overloads find it through Cell
 * and do nothing when that gives null.
 */
#include "features/progression/loyalty/BenefitList.h"

#include <string>

#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"

namespace features::progression::Loyalty {

foundation::SkinableText* BenefitList::Cell(int tier) const {
    // Tiers count from 1 and the array from 0: tier 1 reads benefits[0] and tier 8 benefits[7],
    // while 0 and 9 give null.
    if (tier < 1 || tier > static_cast<int>(benefits.size())) {
        return nullptr;
    }
    return benefits[static_cast<std::size_t>(tier - 1)];
}

void BenefitList::SetBenefit(bool unlocked, int tier) {
    if (auto* cell = Cell(tier)) {
        cell->SetText("<size=150%>" +
                      (unlocked ? foundation::TextIcons::Yes() : foundation::TextIcons::No()));
    }
}

void BenefitList::SetBenefit(int percentage, int tier) {
    if (auto* cell = Cell(tier)) {
        cell->SetText(std::to_string(percentage) + "%");
    }
}

}  // namespace features::progression::Loyalty
