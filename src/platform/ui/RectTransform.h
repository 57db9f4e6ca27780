#pragma once
// RectTransform: the transform of a UI object. Besides the plain placement it holds a
// rectangle laid out against the parent's rectangle by anchors, a pivot, an anchored
// position and a size delta.
//
//   RectTransform& rt = EnsureRect(object);
//   rt.SetAnchors({0, 0}, {1, 1});          // stretch over the parent ...
//   rt.SetOffsetMin({10, 10});              // ... with a 10-unit margin all round
//   rt.SetOffsetMax({-10, -10});
//   Rect r = rt.GetRect();                  // local: x, y of the lower-left corner, size
//
// The maths (all in the parent's local space, parent rect P):
//   size          = P.size * (anchorMax - anchorMin) + sizeDelta
//   rect          = (-pivot * size, size)                      (in this object's local space)
//   anchor ref    = P.min + P.size * lerp(anchorMin, anchorMax, pivot)
//   localPosition = anchor ref + anchoredPosition              (z is kept)
//   offsetMin     = anchoredPosition - sizeDelta * pivot
//   offsetMax     = anchoredPosition + sizeDelta * (1 - pivot)
// A parent without a rect transform counts as a zero rect at its origin.
//
// Rules:
// - Install with EnsureRect (or object.UseTransform<RectTransform>() before the object has
//   rect children); the defaults are anchors (0.5, 0.5), pivot (0.5, 0.5), size delta
//   (100, 100).
// - Setting the local or world position through the Transform API moves the anchored
//   position along. SetParent keeps the anchored position, size delta and anchors when the
//   world position need not stay, otherwise the anchored position changes to keep it.
// - When the rect's size changes, the object's components hear
//   OnRectTransformDimensionsChange (through Object::NotifyRectDimensionsChanged), and
//   children re-resolve against the new rect at once.
// - Main thread only; lives and dies with its object.

#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

using engine::Object;
using engine::Vector3;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public engine::Transform {
public:
    explicit RectTransform(Object& owner);

    // --- Layout inputs
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Sets anchors, anchored position and size delta together (one change, one notice).
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                      Vector2 sizeDelta);

    // --- Results
    // The rectangle in this object's local space.
    Rect GetRect() const;
    // Corners in this object's local space and in the world: lower left, upper left,
    // upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The parent's rect transform, or nullptr (a root, or a plain transform above).
    RectTransform* ParentRect() const;

    // --- Helpers
    // Sets the size on one axis, keeping the anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(RectAxis axis, double size);
    // Anchors to one edge of the parent, inset from it, with the given size on that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, double inset, double size);
    // Fills the parent: anchors (0, 0)-(1, 1), pivot centred, anchored position and both
    // offsets zero.
    void StretchToParent();

    // Recomputes the placement from the layout inputs against the current parent rect, and
    // passes a changed rect on to the components and children. The UI calls it itself; call
    // it after installing a rect transform above existing rect children.
    void Resolve();

protected:
    void OnTransformChanged() override;
    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

private:
    Rect ParentRectOrZero() const;
    Vector2 AnchorReference() const;
    void Apply(bool resolveChildren);
    void ResolveChildren();

    Vector2 _anchorMin{0.5, 0.5};
    Vector2 _anchorMax{0.5, 0.5};
    Vector2 _pivot{0.5, 0.5};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Rect _lastRect;
    bool _placing = false;
};

// The object's rect transform, installed (and its rect children resolved) when it has a
// plain one.
RectTransform& EnsureRect(Object& object);
// The object's rect transform, or nullptr when it has a plain one.
RectTransform* AsRect(const Object& object);

}  // namespace platform::ui
