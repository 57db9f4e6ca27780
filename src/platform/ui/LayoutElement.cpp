/*
 * Asks for a layout rebuild of the element's rect, unless its object is inactive in the hierarchy.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void LayoutElement::SetDirty() {
    if (GetObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(EnsureRect(GetObject()));
    }
}

}  // namespace platform::ui
