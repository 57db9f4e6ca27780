/*
 * Runs the base teaser's own click handling first, then opens the event's info layer.
 */
#include "features/minigames/penthouseparty/BigTeaser.h"

#include "features/minigames/penthouseparty/PenthousePartyEvent.h"

namespace features::minigames::PenthouseParty {

void BigTeaser::Clicked() {
    DefaultTeaser::Clicked();
    Event::ShowInfoLayer();
}

}  // namespace features::minigames::PenthouseParty
