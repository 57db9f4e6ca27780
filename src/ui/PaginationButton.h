#pragma once
// PaginationButton: a dot of a paged scroll view (namespace ui). A click shows the page of the
// dot's own position among its siblings, so the n-th dot shows the n-th page (from 0).
//
//   Object::Create("Dot", &dots).AddComponent<PaginationButton>();   // under the scroll view
//
// The paged scroll view (ScrollSnap) is the first one among the button's parents, looked up
// on the first click and again when it has gone; without one a click does nothing.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class ScrollSnap;
}

namespace ui {

class PaginationButton : public platform::engine::Component,
                         public platform::ui::IPointerClickHandler {
public:
    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

private:
    platform::engine::Ref<platform::ui::ScrollSnap> _ssb;
};

}  // namespace ui
