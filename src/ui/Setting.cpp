/*
 * Ties a button, a toggle and an icon into one row whose state lives in the toggle, or in
 * defaultOn when there is none. Taps arrive through the subscription made in Awake, while code
 * sets the state through SetIsOn; both refresh the icon through UpdateIcon.
 */
#include "ui/Setting.h"

#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/DefaultButton.h"
#include "ui/ToggleSlider.h"

namespace ui {

void Setting::Awake() {
    if (!button) {
        return;
    }
    const platform::engine::Ref<Setting> self(this);
    _clicked = button->Clicked.SubscribeScoped([self] {
        if (auto* row = self.Get()) {
            row->OnClicked();
        }
    });
    _buttonAnimation = button->GetObject().GetComponent<platform::tween::TweenAnimation>();
}

bool Setting::IsOn() const {
    return toggle ? toggle->IsOn() : defaultOn;
}

void Setting::SetIsOn(bool value) {
    if (!toggle || toggle->IsOn() == value) {
        return;
    }
    toggle->SetIsOn(value);
    UpdateIcon();
}

void Setting::SetOnImageAddress(std::string address) {
    onImageAddress = std::move(address);
    UpdateIcon();
}

void Setting::SetOffImageAddress(std::string address) {
    offImageAddress = std::move(address);
    UpdateIcon();
}

void Setting::OnClicked() {
    if (animateWholeButton) {
        if (auto* animation = _buttonAnimation.Get()) {
            animation->Restart();
        }
    }
    if (toggle && toggle->GetObject().ActiveInHierarchy()) {
        toggle->Toggle();
    }
    // Runs after the flip because UpdateIcon reads the new state through IsOn.
    UpdateIcon();
    onToggle.Raise(IsOn());
}

void Setting::UpdateIcon() {
    // On a row with neither address set, the first setter call therefore leaves the icon alone and
    // the second one changes it.
    if (onImageAddress.empty() || offImageAddress.empty() || !icon) {
        return;
    }
    icon->SetAddress(IsOn() ? onImageAddress : offImageAddress);
}

}  // namespace ui
