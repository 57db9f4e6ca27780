/*
 * Runs a light chase while the view is shown: activation starts a repeating timer, each tick
 * lights one lamp and moves the index on, and deactivation stops the timer and resets the index.
 */
#include "features/competitions/slotrace/ConnectingView.h"

#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::competitions::SlotRace {

namespace {
constexpr const char* LightsTimer = "slotrace-lights";
}

void ConnectingView::OnActivated(bool /*wasInstant*/) {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, LightsTimer, foundation::Action([this] { StepLights(); }), LightStep, -1, true);
}

void ConnectingView::OnDeactivated(bool /*wasInstant*/) {
    // The id must match the one used on activation, or the timer would go on stepping the hidden
    // lights.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, LightsTimer);
    _currentLight = 0;
}

void ConnectingView::StepLights() {
    // Also keeps the modulo below from dividing by zero.
    if (lights.empty()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
        if (auto* light = lights[static_cast<std::size_t>(i)].Get()) {
            light->SetActive(i == _currentLight);
        }
    }
    // With three lights the ticks show 0, 1, 2, 0; after a tick the index already names the next
    // light.
    _currentLight = (_currentLight + 1) % static_cast<int>(lights.size());
}

}  // namespace features::competitions::SlotRace
