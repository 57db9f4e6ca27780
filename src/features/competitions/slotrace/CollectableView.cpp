/*
 * Keeps the action given on activation and runs it on each tap of the continue button.
 */
#include "features/competitions/slotrace/CollectableView.h"

#include <utility>

namespace features::competitions::SlotRace {

void CollectableView::Activate(std::function<void()> onContinue) {
    _continueCallback = std::move(onContinue);
    SwitchViewController::Activate(false);
}

void CollectableView::OnTapContinue() {
    if (_continueCallback) {
        // Runs a copy, because the action may activate this view again and replace the stored
        // function while it is still running.
        auto action = _continueCallback;
        action();
    }
}

}  // namespace features::competitions::SlotRace
