/*
 * Gathers the children a group lays out, stores the group's total sizes per axis and turns insets
 * into child placements. The input passes refill the child list; derived groups then record totals
 * with SetLayoutInputForAxis and place children through StartOffset and SetChildAlongAxis. Changes
 * to the group end in SetDirty, which requests a rebuild instead of placing anything at once.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/internal/Axis.h"

namespace platform::ui {

RectTransform& LayoutGroup::GetRectTransform() const {
    return EnsureRect(GetObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::CalculateLayoutInputVertical() {
    CollectChildren();
}

// The list holds plain pointers, so it is rebuilt from scratch in both input passes and shouldn't
// be kept beyond a rebuild.
void LayoutGroup::CollectChildren() {
    _rectChildren.clear();
    for (Object* child : GetObject().Children()) {
        RectTransform* rt = AsRect(*child);
        if (rt && child->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) {
            _rectChildren.push_back(rt);
        }
    }
}

// Pairs each child's id with its own active flag, in child order, so adding, removing, reordering
// or toggling a child gives a different value.
std::vector<std::pair<std::int64_t, bool>> LayoutGroup::ChildSignature() const {
    std::vector<std::pair<std::int64_t, bool>> signature;
    for (Object* child : GetObject().Children()) {
        signature.emplace_back(child->InstanceId(), child->ActiveSelf());
    }
    return signature;
}

void LayoutGroup::SetLayoutInputForAxis(double min, double preferred, double flexible, int axis) {
    internal::SetAt(_totalMin, axis, min);
    internal::SetAt(_totalPreferred, axis, preferred);
    internal::SetAt(_totalFlexible, axis, flexible);
}

double LayoutGroup::TotalMinSize(int axis) const {
    return internal::At(_totalMin, axis);
}

double LayoutGroup::TotalPreferredSize(int axis) const {
    return internal::At(_totalPreferred, axis);
}

double LayoutGroup::TotalFlexibleSize(int axis) const {
    return internal::At(_totalFlexible, axis);
}

double LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(_childAlignment) : AnchorFractionFromTop(_childAlignment);
}

double LayoutGroup::StartOffset(int axis, double requiredSpaceWithoutPadding) const {
    const double padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    const double available = internal::At(GetRectTransform().GetRect().Size(), axis);
    // With width 200, padding 10 left and 20 right, and a block of 100, the surplus is 70;
    // centred, the block starts at 10 + 35 = 45. A block too large gives a negative surplus, which
    // moves a centred start back towards or past the edge.
    const double surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, double pos) {
    SetChildAlongAxis(child, axis, pos, internal::At(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, double pos, double size) {
    Vector2 sizeDelta = child.SizeDelta();
    internal::SetAt(sizeDelta, axis, size);
    Vector2 position = child.AnchoredPosition();
    const double pivot = internal::At(child.Pivot(), axis);
    // The anchor is the upper left and y grows upwards, so insets from the top turn negative.
    // Inset 30, size 40 and pivot 0.5 give 50 on x and -50 on y.
    internal::SetAt(position, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    child.SetPlacement({0, 1}, {0, 1}, position, sizeDelta);
}

void LayoutGroup::SetDirty() {
    if (GetObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    }
}

void LayoutGroup::OnEnable() {
    // Taken now so that the first LateUpdate sees no difference and doesn't mark the layout a
    // second time.
    _signature = ChildSignature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    SetDirty();
}

void LayoutGroup::LateUpdate() {
    auto signature = ChildSignature();
    if (signature != _signature) {
        _signature = std::move(signature);
        SetDirty();
    }
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Object* parent = GetObject().Parent();
    // A group inside another group leaves size changes to the parent, whose layout sets its size.
    const bool nested = parent && !parent->GetComponents<ILayoutGroup>().empty();
    if (!nested) {
        SetDirty();
    }
}

}  // namespace platform::ui
