#pragma once
// ScrollViewNestedDragging: passes the drags of an inner scroll view on to the outer one
// (namespace features::profile::Achievements). A mostly vertical drag moves both views
// vertically (the inner first); a mostly horizontal one moves the outer view sideways. Each
// step is the drag's delta times `speed` times the frame time; every drag logs
// "DRAG!!!!<dy> / <dx>".
//
// Rules: main thread only. Sits on the object of the inner scroll view.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::profile::Achievements {

class ScrollViewNestedDragging : public platform::engine::Component,
                                 public platform::ui::IDragHandler {
public:
    // --- Set in the scene
    double speed = 2;
    platform::engine::Ref<platform::ui::ScrollRect> mParentScrollRect;

    void OnDrag(platform::ui::PointerEventData& eventData) override;
};

}  // namespace features::profile::Achievements
