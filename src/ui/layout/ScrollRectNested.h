#pragma once
// ScrollRectNested: a scroll view inside another one (a horizontal row in a vertical list). A
// drag whose main direction is one this view cannot scroll goes on to the parent scroll view
// for its whole length, so the list scrolls under a finger that starts on a row.
//
//   auto& row = rowObject.AddComponent<ScrollRectNested>();
//   row.SetVertical(false);
//   row.SetParentScrollRect(&list);        // set by code; none: every drag stays here
//
// The direction is decided once, at the drag's first movement: the larger of the two
// components of its delta (a tie counts as horizontal).
//
// Rules: main thread only. The parent may go first; a drag then stays here.

#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace ui {

class ScrollRectNested : public platform::ui::ScrollRect {
public:
    void SetParentScrollRect(platform::ui::ScrollRect* parent);
    platform::ui::ScrollRect* ParentScrollRect() const { return _parent.Get(); }
    // The drag under way goes to the parent.
    bool RoutesToParent() const { return _routeToParent; }

    void OnInitializePotentialDrag(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

private:
    platform::engine::Ref<platform::ui::ScrollRect> _parent;
    bool _routeToParent = false;
};

}  // namespace ui
