/*
 * Links a swap button to a view: clicks act on the view, and the view's events set the button's
 * look. A click therefore does not change the look itself, and the button also follows when
 * something else opens or closes the view.
 */
#include "ui/SwitchViewButton.h"

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "ui/SwitchViewController.h"

namespace ui {

SwitchViewButton::SwitchViewButton() {
    useSwapping = true;
    activateOnClick = true;
    allowToggleBack = true;
}

void SwitchViewButton::Awake() {
    SwapButton::Awake();
    if (auto* view = _switchViewToActivate.Get()) {
        _activated = view->Activated.SubscribeScoped(
            [this](SwitchViewController&, bool) { SetActive(true); });
        // The look goes off as the exit animation starts, not when it ends.
        _exitStarted = view->ExitAnimationStarted.SubscribeScoped(
            [this](SwitchViewController&) { SetActive(false); });
    }
}

void SwitchViewButton::Start() {
    SwapButton::Start();
    if (auto* view = _switchViewToActivate.Get()) {
        // Picks up a view that became active before the subscriptions in Awake existed.
        SetActive(view->IsActive());
    }
}

void SwitchViewButton::ActualClick() {
    if (!activateOnClick) {
        return;
    }
    auto* view = _switchViewToActivate.Get();
    if (!view) {
        foundation::Log::Error("SwitchViewController reference not set",
                               foundation::LogChannel::Subviews);
        return;
    }
    if (!view->IsActive()) {
        view->Activate(false);
    } else if (allowToggle) {
        view->Deactivate(false);
    }
}

}  // namespace ui
