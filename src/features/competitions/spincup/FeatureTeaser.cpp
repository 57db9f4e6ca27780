/*
 * Passes taps on the feature bar entry to the current event, which opens what is asked for;
 * without an event a tap does nothing.
 */
#include "features/competitions/spincup/FeatureTeaser.h"

#include "features/competitions/spincup/SpinCupEvent.h"

namespace features::competitions::SpinCup {

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        event->ShowInfoLayer();
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    if (auto* event = Event::Instance()) {
        event->ShowGameTeaserInPlayScene();
    }
}

}  // namespace features::competitions::SpinCup
