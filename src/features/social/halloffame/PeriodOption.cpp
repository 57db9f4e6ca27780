/*
 * Ties a period button to the details view above it in the hierarchy, reading the shown period
 * from that view and sending clicks back to it.
 */
#include "features/social/halloffame/PeriodOption.h"

#include "features/social/halloffame/DetailsView.h"
#include "platform/engine/Object.h"

namespace features::social::HallOfFame {

void PeriodOption::OnEnable() {
    // The mark is worked out on enabling only; without a details view or its data it stays off.
    const auto* details = GetObject().GetComponentInParent<DetailsView>();
    if (toggleActive) {
        toggleActive->SetActive(details && details->Data() &&
                                details->Data()->Ranking.Period == periodType);
    }
}

void PeriodOption::ActualClick() {
    DefaultButton::ActualClick();
    if (auto* details = GetObject().GetComponentInParent<DetailsView>()) {
        details->TogglePeriod(periodType);
    }
}

}  // namespace features::social::HallOfFame
