/*
 * Both taps forward to the event instance looked up at that moment, and do nothing while there is
 * none.
 */
#include "features/competitions/derby/FeatureTeaser.h"

#include "features/competitions/derby/DerbyEvent.h"

namespace features::competitions::Derby {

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

}  // namespace features::competitions::Derby
