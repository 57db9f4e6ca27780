/*
 * A click only announces the group; the selected state changes through Select and Unselect, which
 * also switch interactability and the effect.
 */
#include "features/profile/profile/UnselectCosmeticButton.h"

#include "features/profile/profile/CosmeticSelectFx.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<UnselectCosmeticButton::GroupType>&
UnselectCosmeticButton::OnUnselectCosmeticClicked() {
    // One event serves every instance, so a listener has to use the raised group to tell which
    // grid was tapped.
    static platform::engine::Event<GroupType> clicked;
    return clicked;
}

void UnselectCosmeticButton::Select() {
    _selected = true;
    SetInteractable(false);
    if (auto* fx = selectFx.Get()) {
        fx->PlaySelectAnimation();
    }
}

void UnselectCosmeticButton::Unselect() {
    _selected = false;
    SetInteractable(true);
    if (auto* fx = selectFx.Get()) {
        fx->Unselect();
    }
}

void UnselectCosmeticButton::ActualClick() {
    if (!_selected) {
        OnUnselectCosmeticClicked().Raise(_groupType);
    }
}

}  // namespace features::profile::ProfileV2
