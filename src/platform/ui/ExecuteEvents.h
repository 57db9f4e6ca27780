#pragma once
// ExecuteEvents: delivers one UI event to the handlers of a type on an object, or on the
// nearest ancestor that has one (bubbling).
//
//   ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
//       hit, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
//
// Rules: main thread only. Only enabled components on active objects count. The handler
// list of an object is taken before the first call, so handlers may add or remove
// components (removals take effect after the event).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform::ui {

class ExecuteEvents {
public:
    template <class Handler>
    static std::vector<Handler*> HandlersOn(const engine::Object& object) {
        std::vector<Handler*> live;
        if (!object.ActiveInHierarchy()) {
            return live;
        }
        for (Handler* h : object.GetComponents<Handler>()) {
            auto* c = dynamic_cast<engine::Component*>(h);
            if (!c || c->IsActiveAndEnabled()) {
                live.push_back(h);
            }
        }
        return live;
    }

    // The object itself or its nearest ancestor with a live handler, or nullptr.
    template <class Handler>
    static engine::Object* GetEventHandler(engine::Object* start) {
        for (engine::Object* o = start; o; o = o->Parent()) {
            if (!HandlersOn<Handler>(*o).empty()) {
                return o;
            }
        }
        return nullptr;
    }

    // Calls every live handler on the object; false when there was none.
    template <class Handler, class Call>
    static bool Execute(engine::Object* target, Call&& call) {
        if (!target) {
            return false;
        }
        engine::Ref<engine::Object> guard(target);
        bool any = false;
        for (Handler* h : HandlersOn<Handler>(*target)) {
            if (!guard) {
                break;
            }
            call(*h);
            any = true;
        }
        return any;
    }

    // Execute on GetEventHandler(start); returns the object that handled it, or nullptr.
    template <class Handler, class Call>
    static engine::Object* ExecuteHierarchy(engine::Object* start, Call&& call) {
        engine::Object* target = GetEventHandler<Handler>(start);
        Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace platform::ui
