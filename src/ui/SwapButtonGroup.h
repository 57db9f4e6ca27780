#pragma once
// SwapButtonGroup: a radio group over the swap buttons below it (namespace ui). When it starts,
// every SwapButton among its object and children (inactive ones included) stops toggling back
// and is watched; ButtonToActivate, when set, becomes active. Whenever a member becomes active
// every other member is deactivated (logged on "asset-manager" as "activate button<name>" and
// "deactivate button<name>"). Members added after the start are not wired.
//
//   group.buttonToActivate = &firstTab;   // set in the scene
//
// Rules: main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {

class SwapButton;

class SwapButtonGroup : public platform::engine::Component {
public:
    // --- Set in the scene
    SwapButton* buttonToActivate = nullptr;

    SwapButton* ButtonToActivate() const { return buttonToActivate; }
    void SetButtonToActivate(SwapButton* button) { buttonToActivate = button; }
    // The first member (inactive ones included) whose object has exactly this name; null.
    SwapButton* GetButtonByName(std::string_view name) const;

protected:
    void Start() override;

private:
    void OnMemberActivated(SwapButton& member);

    std::vector<platform::engine::Subscription> _members;
};

}  // namespace ui
