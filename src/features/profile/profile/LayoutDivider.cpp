/*
 * Gives a layout element a preferred size that is a fixed share of its parent's rectangle.
 */
#include "features/profile/profile/LayoutDivider.h"

#include "platform/engine/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::ProfileV2 {

void LayoutDivider::CalculatePreferredSize() {
    auto* parent = GetObject().Parent();
    auto* element = GetObject().GetComponent<platform::ui::LayoutElement>();
    if (!parent || !element) {
        return;
    }
    const auto rect = platform::ui::EnsureRect(*parent).GetRect();
    // Both sides must be above 0, or the old preferred size stays. A 400 by 200 parent at 0.5
    // gives 200 by 100.
    if (rect.width > 0 && rect.height > 0) {
        element->SetPreferredWidth(rect.width * percentage);
        element->SetPreferredHeight(rect.height * percentage);
    }
}

}  // namespace features::profile::ProfileV2
