#pragma once
// DrawMouse: a 5 x 5 red square at the mouse, its top-left corner on the pointer, drawn by the
// immediate-mode GUI while the component is enabled (namespace core::scenes). A development
// aid for recordings and screen sharing.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace core::scenes {

class DrawMouse : public platform::engine::Component {
public:
    static constexpr double Size = 5;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _gui;
};

}  // namespace core::scenes
