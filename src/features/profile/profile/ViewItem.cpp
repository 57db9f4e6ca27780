/*
 * Keeps a cell's selected and visible flags in step with its frame, effect, button state and
 * object, and passes a click on together with the cell and its group.
 */
#include "features/profile/profile/ViewItem.h"

#include "features/profile/profile/CosmeticSelectFx.h"
#include "platform/engine/Object.h"

namespace features::profile::ProfileV2 {

void ViewItem::Initialize() {
    SetIsVisible(true);
    // Set directly rather than through SetSelected, so the effect gets no Unselect call here.
    _isSelected = false;
    if (auto* frame = selectFrame.Get()) {
        frame->SetActive(false);
    }
}

void ViewItem::SetSelected(bool selected) {
    _isSelected = selected;
    if (auto* frame = selectFrame.Get()) {
        frame->SetActive(selected);
    }
    if (auto* fx = selectFx.Get()) {
        if (selected) {
            fx->PlaySelectAnimation();
        } else {
            fx->Unselect();
        }
    }
}

void ViewItem::SetIsVisible(bool visible) {
    _isVisible = visible;
    SetInteractable(visible);
    GetObject().SetActive(visible);
}

void ViewItem::ActualClick() {
    OnItemClicked.Raise(*this, Group());
}

}  // namespace features::profile::ProfileV2
