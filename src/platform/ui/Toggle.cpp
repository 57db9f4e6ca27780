/*
 * A click or setter goes through Set, which lets the group correct the new value, then updates the
 * graphic and raises the event last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

Toggle::~Toggle() {
    if (ToggleGroup* group = _group.Get()) {
        group->UnregisterToggle(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) {
        return;
    }
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(*this);
    }
    _group = group;
    if (group) {
        group->RegisterToggle(*this);
        // A toggle joining while on turns the others in the group off, and they raise their
        // events.
        if (_isOn) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    const bool was = _isOn;
    // Stored before the group is involved: the toggles it turns off then find this one already on
    // and are not forced back on.
    _isOn = on;
    if (ToggleGroup* group = _group.Get()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    UpdateGraphic();
    // Compared after the group's correction, so a refused switch-off raises nothing.
    if (notify && _isOn != was) {
        OnValueChanged.Raise(_isOn);
    }
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = _graphic.Get()) {
        g->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

}  // namespace platform::ui
