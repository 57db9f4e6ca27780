/*
 * Swaps two look objects to match an on/off state and raises events when that state changes;
 * clicks and code both go through SetActive.
 */
#include "ui/SwapButton.h"

#include "platform/engine/Object.h"

namespace ui {

void SwapButton::SetActive(bool value) {
    if (!WillToggle()) {
        return;
    }
    if (defaultSwap->ActiveSelf() == value) {
        defaultSwap->SetActive(!value);
    }
    activeSwap->SetActive(value);
    const bool changed = _active != value;
    // Stored before the events are raised, so their handlers already read the new state from
    // Active.
    _active = value;
    if (!changed) {
        return;
    }
    if (value) {
        onActivated.Raise();
        Activated.Raise();
    } else {
        onDeactivated.Raise();
        Deactivated.Raise();
    }
}

void SwapButton::Awake() {
    DefaultButton::Awake();
    if (WillToggle() && !_active) {
        activeSwap->SetActive(false);
    }
}

void SwapButton::ActualClick() {
    if (activateOnClick && (!_active || allowToggleBack)) {
        SetActive(!_active);
    }
}

}  // namespace ui
