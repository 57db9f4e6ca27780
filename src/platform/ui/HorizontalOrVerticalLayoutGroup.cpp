/*
 * Holds the axis-neutral sizing shared by row and column groups. Measuring adds up the children's
 * sizes along the main axis, or takes the largest across it, and stores the totals; placing then
 * divides the rect's actual size using those totals. An axis must therefore be measured before it
 * is placed, and again after its children change.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes = {LayoutUtility::GetMinSize(child, axis),
                 LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child whose size is not controlled counts its own size as both minimum and preferred,
        // so only the cell around it can grow.
        const double size = internal::At(child.SizeDelta(), axis);
        sizes = {size, size, 0};
    }
    if (expand) {
        sizes.flexible = std::max(sizes.flexible, 1.0);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    const double padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when the axis is not the one the children line up on: a row (isVertical false) on axis
    // 1 gives true, a column on axis 1 false.
    const bool acrossMainAxis = isVertical != (axis == 1);
    double totalMin = padding;
    double totalPreferred = padding;
    double totalFlexible = 0;
    for (const RectTransform* child : RectChildren()) {
        const ChildSizes s = SizesOf(*child, axis);
        if (acrossMainAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + _spacing;
            totalPreferred += s.preferred + _spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!acrossMainAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, so the range that placement divides by is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const double size = internal::At(GetRectTransform().GetRect().Size(), axis);
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const double alignment = AlignmentOnAxis(axis);
    const bool acrossMainAxis = isVertical != (axis == 1);
    const double padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();

    if (acrossMainAxis) {
        const double inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            const ChildSizes s = SizesOf(*child, axis);
            // With inner 200, minimum 50 and preferred 120, a child gets 120, or the full 200 if
            // flexible. A minimum above inner wins, and the child overflows.
            const double space =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const double start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // The child keeps its size and is aligned inside its cell: cell 120, child 80 and
                // alignment 0.5 give an offset of 20.
                const double inCell = (space - internal::At(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    double pos = axis == 0 ? Padding().left : Padding().top;
    double flexibleMultiplier = 0;
    const double surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0) {
            // Nobody takes the surplus, so the whole block is shifted by the alignment; padding
            // comes off because StartOffset is given the content size alone.
            pos = StartOffset(axis, TotalPreferredSize(axis) - padding);
        } else {
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    double minToPreferred = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        // Size 250 between minimum 200 and preferred 300 gives 0.5, so a child with 50 and 90 gets
        // 70. Below the total minimum it stays 0, and the children overflow at their minimum
        // sizes.
        minToPreferred = internal::Clamp01((size - TotalMinSize(axis)) /
                                           (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (RectTransform* child : RectChildren()) {
        const ChildSizes s = SizesOf(*child, axis);
        double childSize = s.min + (s.preferred - s.min) * minToPreferred;
        childSize += s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const double inCell = (childSize - internal::At(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + _spacing;
    }
}

}  // namespace platform::ui
