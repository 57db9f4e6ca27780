#pragma once
// Selectable: base of the interactive widgets (buttons, toggles, scrollbars, input
// fields): whether it can be used, and its visual state from the pointer and selection.
//
//   button.SetInteractable(false);                      // state Disabled, clicks ignored
//   button.CurrentSelectionState();                     // Normal, Highlighted, Pressed ...
//
// State, first match: Disabled when not IsInteractable(); Pressed while the pointer is
// down on it and inside it; Selected while it is the event system's selected object;
// Highlighted while the pointer is inside; otherwise Normal.
// IsInteractable() is the widget's own flag AND every canvas group above allowing
// interaction. A press on an interactable selectable selects it.
//
// Rules: main thread only. Disabling the component forgets the pointer state.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;

    // The graphic the widget's look applies to (often the image on the same object).
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Makes this the current event system's selected object.
    void Select();
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override { _hasSelection = true; }
    void OnDeselect() override { _hasSelection = false; }

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    engine::Ref<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace platform::ui
