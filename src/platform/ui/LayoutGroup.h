#pragma once
// LayoutGroup: base of the components that place their children (horizontal, vertical and
// grid groups). It collects the laid-out children, answers its own layout sizes and offers
// the placement helpers the concrete groups use.
//
//   class Ring : public LayoutGroup { ... override the four passes ... };
//
// Laid-out children: direct children that are active, have a rect transform and are not
// ignoring layout (LayoutElement::SetIgnoreLayout). A placed child is anchored at the
// parent's upper left, (0, 1), and positioned by its inset from the left and top edges.
//
// Rules: main thread only. Changing a setting, enabling, disabling, a change of the
// group's size (when it is the root of its layout) and a change of the child list (seen
// every LateUpdate) mark the layout for rebuild (LayoutRebuilder).

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {

class LayoutGroup : public engine::Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { Change(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

    // --- ILayoutElement: the group's own sizes, from its last input calculation
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    double MinWidth() const override { return _totalMin.x; }
    double PreferredWidth() const override { return _totalPreferred.x; }
    double FlexibleWidth() const override { return _totalFlexible.x; }
    double MinHeight() const override { return _totalMin.y; }
    double PreferredHeight() const override { return _totalPreferred.y; }
    double FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    RectTransform& GetRectTransform() const;
    // The laid-out children found by the last input calculation (valid within a rebuild).
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

    void SetLayoutInputForAxis(double min, double preferred, double flexible, int axis);
    double TotalMinSize(int axis) const;
    double TotalPreferredSize(int axis) const;
    double TotalFlexibleSize(int axis) const;
    // 0, 0.5 or 1 on the axis (y counts from the top).
    double AlignmentOnAxis(int axis) const;
    // Where a block of the given size (without padding) starts on the axis, measured from
    // the left or top edge: the leading padding plus the free space times the alignment.
    double StartOffset(int axis, double requiredSpaceWithoutPadding) const;
    // Places a child at `pos` from the left (axis 0) or top (axis 1) edge, with or without
    // setting its size on that axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, double pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, double pos, double size);

    void SetDirty();
    template <class T>
    void Change(T& field, T value) {
        if (!(field == value)) {
            field = std::move(value);
            SetDirty();
        }
    }

private:
    void CollectChildren();
    std::vector<std::pair<std::int64_t, bool>> ChildSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
    std::vector<std::pair<std::int64_t, bool>> _signature;
};

}  // namespace platform::ui
