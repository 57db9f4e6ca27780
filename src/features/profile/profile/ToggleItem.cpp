/*
 * Each state change writes the flag first and then UpdateToggle copies it to the mark, so flag and
 * mark can't disagree.
 */
#include "features/profile/profile/ToggleItem.h"

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::profile::ProfileV2 {

void ToggleItem::Initialize(const std::string& label, bool selected) {
    if (auto* text = labelTxt.Get()) {
        text->SetText(label);
    }
    _selected = selected;
    UpdateToggle();
}

void ToggleItem::Select() {
    _selected = true;
    UpdateToggle();
}

void ToggleItem::Unselect() {
    _selected = false;
    UpdateToggle();
}

void ToggleItem::UpdateToggle() {
    // Without a mark the flag still changes, so IsSelected stays right.
    if (auto* mark = toggleOn.Get()) {
        mark->SetActive(_selected);
    }
}

}  // namespace features::profile::ProfileV2
