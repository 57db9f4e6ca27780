/*
 * A tap runs the base teaser's own handling first, then opens the game scene if the event exists.
 */
#include "features/minigames/ramsesbug/BigTeaser.h"

#include "features/minigames/ramsesbug/RamsesBugEvent.h"

namespace features::minigames::RamsesBug {

void BigTeaser::Clicked() {
    DefaultTeaser::Clicked();
    if (auto* event = Event::Instance()) {
        event->OpenGameScene();
    }
}

}  // namespace features::minigames::RamsesBug
