#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    OnClick.Raise();
}

}  // namespace platform::ui
