#pragma once
// FilterButton: one filter of the mailbox scene (namespace features::social::Mailbox::Scenes):
// the selected and unselected looks, and Click from its button.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::social::Mailbox::Scenes {

class FilterButton : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* active = nullptr;
    platform::engine::Object* inactive = nullptr;

    platform::engine::Event<> Click;

    void Set(bool isActive);
    void OnClick() { Click.Raise(); }
};

}  // namespace features::social::Mailbox::Scenes
