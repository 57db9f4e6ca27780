/*
 * Runs the base button's click handling first, then opens the league if the feature exists.
 */
#include "features/leagues/league/MiniButton.h"

#include "features/leagues/league/LeagueFeature.h"

namespace features::leagues::League {

void MiniButton::ActualClick() {
    DefaultButton::ActualClick();
    if (auto* feature = Feature::Instance()) {
        feature->OpenLeague();
    }
}

}  // namespace features::leagues::League
