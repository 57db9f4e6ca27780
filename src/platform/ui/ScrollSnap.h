#pragma once
// ScrollSnap: turns a ScrollRect on the same object into a pager: the content's active
// children are the pages, and the view always comes to rest with one page centred.
//
//   auto& pager = view.AddComponent<ScrollSnap>();      // next to the ScrollRect
//   pager.PageChanged.Subscribe([](int page) { ... });
//   pager.GoToPage(2);                                  // slides there over 0.25 s
//   pager.GoToPage(0, false);                           // jumps
//
// Paging axis: horizontal when the scroll rect scrolls horizontally, else vertical. A page's
// position is the content position that puts the page's centre on the view's centre, held
// within the scroll limits (except in Unrestricted mode). After a drag ends: a swipe of at
// least SwipeThreshold screen pixels along the axis moves one page from where the drag
// began (dragging left or up shows the next page); a shorter drag returns to the page
// nearest the view's centre. The slide eases out (cubic) over TransitionDuration unscaled
// seconds and stops the scroll rect's own movement while it runs.
// PageChanged(page) is raised when a page becomes the current one (at the start of the
// slide, or at once when jumping).
//
// Rules: main thread only. Needs a ScrollRect with a content on the same object; without
// one it does nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ScrollRect;

class ScrollSnap : public engine::Component, public IBeginDragHandler, public IEndDragHandler {
public:
    engine::Event<int> PageChanged;

    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(_currentPage + 1); }
    void PreviousPage() { GoToPage(_currentPage - 1); }
    bool IsMoving() const { return _moving; }

    double TransitionDuration() const { return _duration; }
    void SetTransitionDuration(double seconds) { _duration = seconds < 0 ? 0 : seconds; }
    double SwipeThreshold() const { return _swipeThreshold; }
    void SetSwipeThreshold(double pixels) { _swipeThreshold = pixels < 0 ? 0 : pixels; }

    // The content anchored position that centres the page.
    Vector2 PagePosition(int page) const;
    // The page whose position is nearest the content's current one.
    int NearestPage() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    ScrollRect* Scroll() const;
    int Axis() const;
    std::vector<RectTransform*> Pages() const;
    void SetCurrent(int page);

    int _currentPage = 0;
    int _dragStartPage = 0;
    double _duration = 0.25;
    double _swipeThreshold = 50;
    bool _moving = false;
    double _elapsed = 0;
    Vector2 _from;
    Vector2 _to;
};

}  // namespace platform::ui
