/*
 * Holds the switch's state and keeps its two backgrounds in step with it, from Awake through
 * clicks and SetState.
 */
#include "features/lobby/extrabets/ExtraSwapButton.h"

#include "platform/engine/Object.h"

namespace features::lobby::ExtraBets {

void ExtraSwapButton::SetState(bool state) {
    isActive = state;
    ShowState();
}

void ExtraSwapButton::Awake() {
    DefaultButton::Awake();
    ShowState();
}

void ExtraSwapButton::ActualClick() {
    // The state is flipped before the event is raised, so handlers that read IsActive get the new
    // value.
    SetState(!isActive);
    if (isActive) {
        onActivated.Raise();
    } else {
        onDeactivated.Raise();
    }
}

void ExtraSwapButton::ShowState() {
    if (auto* on = onBackground.Get()) {
        on->SetActive(isActive);
    }
    if (auto* off = offBackground.Get()) {
        off->SetActive(!isActive);
    }
}

}  // namespace features::lobby::ExtraBets
