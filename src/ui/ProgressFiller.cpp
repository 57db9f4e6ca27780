/*
 * Slides the mask and its filler by equal distances in opposite directions. With w = 200 and p =
 * 0.25 the mask goes to x = -150 and the filler to 150, which cancel out.
 */
#include "ui/ProgressFiller.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ProgressFiller::SetProgress(float value) {
    progress = value;
    Reposition();
}

void ProgressFiller::Reposition() {
    auto& mask = platform::ui::EnsureRect(GetObject());
    const double w = mask.GetRect().width;
    const double p = progress;
    mask.SetAnchoredPosition({w * p - w, mask.AnchoredPosition().y});
    if (auto* fill = filler.Get()) {
        auto& rect = platform::ui::EnsureRect(*fill);
        rect.SetAnchoredPosition({w - w * p, rect.AnchoredPosition().y});
    }
}

}  // namespace ui
