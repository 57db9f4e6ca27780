/*
 * Extends the base teaser's tap by opening the info layer when an event instance exists.
 */
#include "features/competitions/derby/BigTeaser.h"

#include "features/competitions/derby/DerbyEvent.h"

namespace features::competitions::Derby {

void BigTeaser::Clicked() {
    DefaultTeaser::Clicked();
    if (auto* event = Event::Instance()) {
        event->ShowInfoLayer();
    }
}

}  // namespace features::competitions::Derby
