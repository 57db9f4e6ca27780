/*
 * Turns a click into a page change, using the object's place among its siblings as the page index.
 */
#include "ui/PaginationButton.h"

#include "platform/engine/Object.h"
#include "platform/ui/ScrollSnap.h"

namespace ui {

void PaginationButton::OnPointerClick(platform::ui::PointerEventData&) {
    if (!_ssb) {
        _ssb = GetObject().GetComponentInParent<platform::ui::ScrollSnap>();
    }
    if (auto* pages = _ssb.Get()) {
        pages->GoToPage(static_cast<int>(GetObject().SiblingIndex()));
    }
}

}  // namespace ui
