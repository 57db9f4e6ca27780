/*
 * Pointer and selection events only set three flags, and the visual state is worked out from them
 * each time it is asked for, so nothing has to be updated when a canvas group above changes.
 * Disabling the component clears all three.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // A press dragged off the widget stops reading as Pressed and falls through to Selected if the
    // press selected it; moving back in restores Pressed.
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedObject(&GetObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Recorded even when not interactable; CurrentSelectionState tests that first and still
    // answers Disabled.
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        _pointerDown = false;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}

void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
}

}  // namespace platform::ui
