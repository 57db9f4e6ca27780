/*
 * Makes the swap buttons below an object act as alternatives: when one reports its activation, the
 * others are switched off. Start wires the buttons and then activates the chosen one, while the
 * list of buttons to switch off is looked up anew on each activation.
 */
#include "ui/SwapButtonGroup.h"

#include <string>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/SwapButton.h"

namespace ui {

SwapButton* SwapButtonGroup::GetButtonByName(std::string_view name) const {
    for (auto* button : GetObject().GetComponentsInChildren<SwapButton>(true)) {
        if (button->GetObject().Name() == name) {
            return button;
        }
    }
    return nullptr;
}

void SwapButtonGroup::Start() {
    for (auto* button : GetObject().GetComponentsInChildren<SwapButton>(true)) {
        button->SetAllowToggleBack(false);
        platform::engine::Ref<SwapButton> member(button);
        _members.push_back(button->Activated.SubscribeScoped([this, member] {
            if (auto* activated = member.Get()) {
                OnMemberActivated(*activated);
            }
        }));
    }
    // Comes after the loop so that the button's event finds the subscriptions in place and the
    // other members are switched off too.
    if (buttonToActivate) {
        buttonToActivate->SetActive(true);
    }
}

void SwapButtonGroup::OnMemberActivated(SwapButton& member) {
    constexpr auto LogTag = foundation::LogChannel::AssetManager;
    foundation::Log::Print("activate button" + member.GetObject().Name(), LogTag);
    for (auto* button : GetObject().GetComponentsInChildren<SwapButton>(true)) {
        if (button == &member) {
            continue;
        }
        // Switching off raises Deactivated at most, not Activated, so this call does not re-enter
        // the handler by itself.
        button->SetActive(false);
        foundation::Log::Print("deactivate button" + button->GetObject().Name(), LogTag);
    }
}

}  // namespace ui
