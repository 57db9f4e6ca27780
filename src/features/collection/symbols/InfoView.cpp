/*
 * Hides the button that leads to the info page while the page is active and brings it back on
 * leaving. Both overrides switch the button first and then leave the page change itself to the
 * base class, which runs even when no button is set.
 */
#include "features/collection/symbols/InfoView.h"

#include "platform/engine/Object.h"

namespace features::collection::Symbols {

void InfoView::Activate(bool instant) {
    if (auto* button = infoButton.Get()) {
        button->SetActive(false);
    }
    SwitchViewController::Activate(instant);
}

void InfoView::Deactivate(bool instant) {
    if (auto* button = infoButton.Get()) {
        button->SetActive(true);
    }
    SwitchViewController::Deactivate(instant);
}

}  // namespace features::collection::Symbols
