/*
 * Places a UI rect relative to its parent's rect from anchors, pivot, anchored position and size
 * delta. The setters store these values and call Apply, which derives the local position, compares
 * the new rect with the last one and passes a change on to the child rects. Rects are computed on
 * demand up the parent chain; only the last one seen is stored, for that comparison. Moves through
 * the plain transform API go the other way: OnTransformChanged derives the anchored position from
 * the local one.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/internal/Axis.h"

namespace platform::ui {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform::RectTransform(Object& owner) : Transform(owner) {
    // Starts from the present rect, so the first Apply reports only a real change.
    _lastRect = GetRect();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    Apply(false);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    Apply(false);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply(false);
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Apply(false);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Apply(false);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Apply(false);
}

Vector2 RectTransform::OffsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x,
            _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower-left corner and keeps the upper-right one. With position 10, size 100 and
    // pivot 0.5 on an axis the offsets are -40 and 60; setting the minimum to -20 gives size 80
    // and position 20, and the maximum is still 60.
    const Vector2 change = offset - OffsetMin();
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition =
        _anchoredPosition + Vector2{change.x * (1 - _pivot.x), change.y * (1 - _pivot.y)};
    Apply(false);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta = _sizeDelta + change;
    _anchoredPosition = _anchoredPosition + Vector2{change.x * _pivot.x, change.y * _pivot.y};
    Apply(false);
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                                 Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Apply(false);
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRectOrZero();
    const double width = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const double height = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    // The origin is the pivot: a parent width of 200, anchors 0 and 1, size delta -20 and pivot
    // 0.5 give width 180 and x -90.
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) {
        c = TransformPoint(c);
    }
    return corners;
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent ? AsRect(*parent) : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, double size) {
    const int a = static_cast<int>(axis);
    const double parentSize = internal::At(ParentRectOrZero().Size(), a);
    // A parent of 200 with anchors 0.25 and 0.75 already supplies 100, so a size of 120 needs a
    // delta of 20.
    internal::SetAt(
        _sizeDelta, a,
        size - parentSize * (internal::At(_anchorMax, a) - internal::At(_anchorMin, a)));
    Apply(false);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, double inset, double size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const double anchor = fromEnd ? 1 : 0;
    internal::SetAt(_anchorMin, axis, anchor);
    internal::SetAt(_anchorMax, axis, anchor);
    internal::SetAt(_sizeDelta, axis, size);
    const double pivot = internal::At(_pivot, axis);
    // For the right edge, inset 10, size 100 and pivot 0.5 give -60, so the rect ends 10 before
    // the parent's edge; for the left edge they give 60.
    internal::SetAt(_anchoredPosition, axis,
                    fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot);
    Apply(false);
}

void RectTransform::StretchToParent() {
    _anchoredPosition = {0, 0};
    _pivot = {0.5, 0.5};
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    Apply(false);
}

void RectTransform::Resolve() {
    Apply(true);
}

void RectTransform::OnTransformChanged() {
    // Apply is moving the transform itself; the anchored position is its input and must not be
    // derived again.
    if (_placing) {
        return;
    }
    // Someone moved us through the plain transform API: the anchored position follows.
    const Vector3 local = LocalPosition();
    _anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (worldPositionStays) {
        // The base keeps the world placement and the anchored position follows it.
        Transform::OnParentChanged(oldParent, true);
    }
    Apply(false);
}

Rect RectTransform::ParentRectOrZero() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectOrZero();
    // The pivot also sets where between the two anchors the reference point lies.
    const Vector2 t = Lerp(_anchorMin, _anchorMax, _pivot);
    return {parent.x + parent.width * t.x, parent.y + parent.height * t.y};
}

void RectTransform::Apply(bool resolveChildren) {
    const Vector3 local = LocalPosition();
    const Vector2 reference = AnchorReference();
    const Vector3 placed{reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y,
                         local.z};
    if (!(placed == local)) {
        _placing = true;
        SetLocalPosition(placed);
        _placing = false;
    }
    const Rect now = GetRect();
    // A new pivot shifts the rect's origin without resizing it: no size notification is sent, but
    // the children still need placing, since their reference point uses this origin.
    if (now != _lastRect) {
        const bool resized = now.width != _lastRect.width || now.height != _lastRect.height;
        // Stored before the notification, so a nested Apply does not report the same change twice.
        _lastRect = now;
        if (resized) {
            GetObject().NotifyRectDimensionsChanged();
        }
        resolveChildren = true;
    }
    if (resolveChildren) {
        ResolveChildren();
    }
}

void RectTransform::ResolveChildren() {
    for (Object* child : GetObject().Children()) {
        if (RectTransform* rt = AsRect(*child)) {
            // The recursion goes deeper only where the child's own rect changes; a child of fixed
            // size just moves.
            rt->Apply(false);
        }
    }
}

RectTransform& EnsureRect(Object& object) {
    if (RectTransform* rt = AsRect(object)) {
        return *rt;
    }
    RectTransform& rt = object.UseTransform<RectTransform>();
    // Children are placed again even if the rect equals the one seen at construction.
    rt.Resolve();
    return rt;
}

RectTransform* AsRect(const Object& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

}  // namespace platform::ui
