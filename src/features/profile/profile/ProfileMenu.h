#pragma once
// ProfileMenu and MenuButton: the profile overlay's tab bar (namespace
// features::profile::ProfileV2). One MenuButton per tab; the selected one is not interactable
// (the shown tab's button cannot be pressed) and the selection marker stands under it. A press
// of another button raises the static MenuButtonClicked with its type; the views manager
// switches tabs on it.
//
//   menu.Initialize(ViewType::Profile);          // buttons sorted, Profile selected
//   menu.SelectMenuButton(ViewType::Avatar);     // as if the Avatar button were pressed
//
// A type without a button logs the error "MenuButton with type <name> not found".
//
// Rules: main thread only.

#include <vector>

#include "features/profile/profile/ProfileTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class MenuButton : public platform::engine::Component {
public:
    // --- Set in the scene
    ViewType type = ViewType::Profile;
    platform::engine::Ref<ui::DefaultButton> button;

    // The button was pressed (argument: itself).
    platform::engine::Event<MenuButton&> Clicked;

    int Order() const { return static_cast<int>(type); }
    void Initialize();
    void Select();
    void Unselect();

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _click;
};

class ProfileMenu : public platform::engine::Component {
public:
    static platform::engine::Event<ViewType>& MenuButtonClicked();

    // --- Set in the scene
    std::vector<platform::engine::Ref<MenuButton>> buttons;
    // The marker that moves under the selected button.
    platform::engine::Ref<platform::engine::Object> selectMark;
    double markSeconds = 0.2;

    void Initialize(ViewType startView);
    void SelectMenuButton(ViewType type);
    void OnMenuButtonClicked(MenuButton* button);
    MenuButton* Selected() const { return _selected.Get(); }

protected:
    void OnDestroy() override;

private:
    MenuButton* Find(ViewType type) const;

    platform::engine::Ref<MenuButton> _selected;
    std::vector<platform::engine::Subscription> _clicks;
};

}  // namespace features::profile::ProfileV2
