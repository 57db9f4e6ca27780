#pragma once
// HeaderHandler: the overlay's header (namespace features::profile::Achievements): the back
// button and the filter group (filter and sort) follow the feature's UI actions; its controls
// open the help, filter and sort popups or raise PressBackButton.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::profile::Achievements {

class HeaderHandler : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> backButton;
    platform::engine::Ref<ui::DefaultButton> infoButton;
    platform::engine::Ref<platform::engine::Object> filterGroup;

    void OnPressInfoButton();
    void OnPressFilterButton();
    void OnPressSortButton();
    void OnPressBackButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _switch;
    platform::engine::Subscription _action;
};

}  // namespace features::profile::Achievements
