#pragma once
// HorizontalOrVerticalLayoutGroup: the shared maths of the horizontal and vertical groups,
// which place their children in one row or one column.
//
// Along the main axis children follow each other with Spacing between them, starting after
// the leading padding. With child size control a child's size on an axis comes from its
// layout sizes (LayoutUtility): between min and preferred as the room allows, plus a share
// of any room left over by its flexible size; otherwise its size delta is used (and it is
// only positioned, aligned inside its slot). Force-expand treats every child as at least
// flexible 1 on that axis. When the children do not fill the main axis and none is
// flexible, the block is aligned by ChildAlignment. Across the main axis each child gets the
// inner size clamped to [min, preferred] (to [min, full size] when flexible) and is aligned
// by ChildAlignment.
//
// Defaults: spacing 0, child control and force expand on for both axes.
// Rules: main thread only; see LayoutGroup.

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    double Spacing() const { return _spacing; }
    void SetSpacing(double spacing) { Change(_spacing, spacing); }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool control) { Change(_controlWidth, control); }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool control) { Change(_controlHeight, control); }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool expand) { Change(_expandWidth, expand); }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool expand) { Change(_expandHeight, expand); }

protected:
    void CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        double min;
        double preferred;
        double flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    double _spacing = 0;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

}  // namespace platform::ui
