/*
 * Sets the rect's size per axis from its minimum or preferred layout size. The layout passes call
 * Fit through the two SetLayout methods, and changes of mode mark the layout so that such a pass
 * follows.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // Setting the same mode again causes no rebuild.
    if (_horizontal != mode) {
        _horizontal = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_vertical != mode) {
        _vertical = mode;
        SetDirty();
    }
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rt = EnsureRect(GetObject());
    const double size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                 : LayoutUtility::GetPreferredSize(rt, axis);
    // The axis number doubles as the RectAxis value: 0 is horizontal, 1 vertical.
    rt.SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (GetObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(EnsureRect(GetObject()));
    }
}

}  // namespace platform::ui
