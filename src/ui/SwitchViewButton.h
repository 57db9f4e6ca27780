#pragma once
// SwitchViewButton: a swap button that shows its page when tapped and mirrors whether the
// page is shown (namespace ui): on while the page is shown, off from the moment its exit
// starts. With allowToggle a tap on the shown page hides it.
//
// Rules: main thread only. Without a page a tap logs "SwitchViewController reference not
// set" (tag "subviews").

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwapButton.h"

namespace ui {

class SwitchViewController;

class SwitchViewButton : public SwapButton {
public:
    SwitchViewButton();

    // --- Set in the scene
    bool allowToggle = false;

    SwitchViewController* SwitchViewToActivate() const { return _switchViewToActivate.Get(); }
    void SetSwitchViewToActivate(SwitchViewController* view) { _switchViewToActivate = view; }
    bool AllowToggle() const { return allowToggle; }

protected:
    void Awake() override;
    void Start() override;
    void ActualClick() override;

private:
    platform::engine::Ref<SwitchViewController> _switchViewToActivate;
    platform::engine::Subscription _activated;
    platform::engine::Subscription _exitStarted;
};

}  // namespace ui
