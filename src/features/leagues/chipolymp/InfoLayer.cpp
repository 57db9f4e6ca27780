/*
 * Closes the current overlay before showing the ladder's; in reverse order the close would hit the
 * new one.
 */
#include "features/leagues/chipolymp/InfoLayer.h"

#include <string>

#include "features/leagues/chipolymp/ChipOlympEvent.h"

namespace features::leagues::ChipOlymp {

void InfoLayer::PlayButtonClicked() {
    Event::CloseCurrentOverlay();
    Event::ShowOverlay(std::string(Event::OverlayAddress));
}

}  // namespace features::leagues::ChipOlymp
