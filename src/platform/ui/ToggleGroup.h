#pragma once
// ToggleGroup: keeps at most one of its toggles on (radio buttons, tabs).
//
//   auto& tabs = bar.AddComponent<ToggleGroup>();
//   first.SetGroup(&tabs);
//   second.SetGroup(&tabs);
//   second.SetIsOn(true);                 // first turns off (and raises its event)
//
// Without AllowSwitchOff (the default) the group keeps one toggle on: turning the last one
// off is refused, and EnsureValidState (run when the group is enabled) turns the first on
// when none is, and all but the first off when several are.
// Rules: main thread only. Toggles are held weakly; destroyed ones drop out.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public engine::Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Turns every toggle off, even without AllowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();

    // Called by Toggle.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    void NotifyToggleOn(const Toggle& toggle, bool notify);

protected:
    void OnEnable() override { EnsureValidState(); }

private:
    bool _allowSwitchOff = false;
    std::vector<engine::Ref<Toggle>> _toggles;
};

}  // namespace platform::ui
