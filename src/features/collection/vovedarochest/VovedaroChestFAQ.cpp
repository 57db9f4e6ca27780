/*
 * Opens or closes a help entry by flipping the extra height of its size fitter; an entry without a
 * fitter ignores the tap.
 */
#include "features/collection/vovedarochest/VovedaroChestFAQ.h"

#include "core/scenes/DirtySizeFitter.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace features::collection::VovedaroChest {

void FaqElement::ActualClick() {
    auto* fitter = GetObject().GetComponent<core::scenes::DirtySizeFitter>();
    if (!fitter) {
        return;
    }
    fitter->SetAddY(!fitter->AddY());
    // The parent is marked because the neighbouring entries have to move when this one's height
    // changes.
    if (auto* parent = GetObject().Parent()) {
        platform::ui::LayoutRebuilder::MarkLayoutForRebuild(platform::ui::EnsureRect(*parent));
    }
}

}  // namespace features::collection::VovedaroChest
