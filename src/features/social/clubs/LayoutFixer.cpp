/*
 * Re-runs the layout groups below this object by hand after a short wait, then queues a normal
 * rebuild of its own rect.
 */
#include "features/social/clubs/LayoutFixer.h"

#include "platform/engine/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace features::social::Clubs {

std::vector<platform::ui::LayoutGroup*> LayoutFixer::LayoutGroups() const {
    return GetObject().GetComponentsInChildren<platform::ui::LayoutGroup>(true);
}

void LayoutFixer::FixMyLayouts() {
    if (GetObject().ActiveInHierarchy()) {
        StartRoutine(FixLater());
    }
}

platform::engine::Routine LayoutFixer::FixLater() {
    co_await platform::engine::WaitFrames{WaitFrames};
    // Collected after the wait, so groups added meanwhile are included.
    for (auto* group : LayoutGroups()) {
        // Widths are settled before heights, since a height can depend on the width, as with
        // wrapped text.
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutVertical();
    }
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(GetObject()));
}

}  // namespace features::social::Clubs
