/*
 * Holds references to its toggles and turns the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn, which calls Set(false) on the others; it ends there because the toggle going on
 * has already stored its value.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

// The returned copy lets callers loop while event handlers add or remove toggles.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& ref : _toggles) {
        if (Toggle* t = ref.Get()) {
            live.push_back(t);
        }
    }
    return live;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    // Without this, Set would force the last toggle back on.
    _allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        t->Set(false, notify);
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    const auto toggles = Toggles();
    const auto on = ActiveToggles();
    if (!_allowSwitchOff && on.empty() && !toggles.empty()) {
        toggles.front()->Set(true, true);
    } else if (on.size() > 1) {
        // The first registered toggle that is on wins: with A off and B and C on, C is turned off.
        NotifyToggleOn(*on.front(), true);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // References that no longer resolve are dropped here, so the list does not grow with them.
    std::erase_if(_toggles, [](const auto& ref) { return !ref; });
    if (std::none_of(_toggles.begin(), _toggles.end(),
                     [&](const auto& ref) { return ref.Get() == &toggle; })) {
        _toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const auto& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    for (Toggle* t : Toggles()) {
        if (t != &toggle && t->IsOn()) {
            t->Set(false, notify);
        }
    }
}

}  // namespace platform::ui
